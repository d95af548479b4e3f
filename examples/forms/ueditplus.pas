unit Ueditplus;

{ An edit box that selects its whole text when it gets the focus. }

interface

uses
  WinTypes, WinProcs, Classes, Controls, StdCtrls;

type
  TEditPlus = class(TEdit)
  protected
    procedure DoEnter; override;
  end;

implementation

procedure TEditPlus.DoEnter;
begin
  inherited DoEnter;
  selectAll;
end;

end.
