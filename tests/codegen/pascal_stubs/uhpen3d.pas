{ Test stand-in for the host's 3D object unit. }
unit uhpen3d;

interface

type
  WzObject3D = class(TObject)
  end;

procedure transferObject3D(d: smallint; var anObject: WzObject3D; value: WzObject3D);

implementation

procedure transferObject3D(d: smallint; var anObject: WzObject3D; value: WzObject3D);
  begin
  end;

end.
