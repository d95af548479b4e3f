unit Usoil;

{ The soil patch form: layers, texture and tillage of one soil patch. }

interface

uses
  WinTypes, WinProcs, SysUtils, Classes, Graphics, Forms, Controls, StdCtrls,
  ExtCtrls, Buttons, Spin, uhform;

type
  TSoilForm = class(HbForm)
    layersHeader: THeader;
    layersScrollBox: TScrollBox;
    textureImage: TImage;
    depthSpinEdit: TSpinEdit;
    notesMemo: TMemo;
    erosionShape: TShape;
    optionsGroupBox: TGroupBox;
    mulchRadioButton: TRadioButton;
    plowComboBox: TComboBox;
    closeButton: TButton;
    layerNames: TStringList;
    procedure closeButtonClick(Sender: TObject);
    function layerCount: integer;
  end;

var
  SoilForm: TSoilForm;

implementation

{$R *.DFM}

procedure TSoilForm.closeButtonClick(Sender: TObject);
begin
  close;
end;

function TSoilForm.layerCount: integer;
begin
  result := layerNames.count;
end;

end.
