{ Test stand-in for the host's transfer helpers. }
unit uhmisc;

interface

uses uhlists, uhrecs;

procedure MFD(var field; var value; ft, d: smallint);
procedure BDConvert(var field; var value; fieldID, dM, ft, d, index: smallint;
  updateList: TListCollection);
procedure Utils_GetSetSCurveValue(d: smallint; var sCurve: SCurveStructure; index: smallint; var value);

implementation

procedure MFD(var field; var value; ft, d: smallint);
  begin
  end;

procedure BDConvert(var field; var value; fieldID, dM, ft, d, index: smallint;
  updateList: TListCollection);
  begin
  end;

procedure Utils_GetSetSCurveValue(d: smallint; var sCurve: SCurveStructure; index: smallint; var value);
  begin
  end;

end.
