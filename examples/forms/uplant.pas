unit Uplant;

{ The plant form: name, size and drawing options of one plant. }

interface

uses
  WinTypes, WinProcs, SysUtils, Classes, Graphics, Forms, Controls, StdCtrls,
  ExtCtrls, Buttons, uhform, ueditplus;

type
  TPlantForm = class(HbForm)
    plantNameEdit: TEditPlus;
    heightEdit: TEditPlus;
    showLeavesCheckBox: TCheckBox;
    drawingPaintBox: TPaintBox;
    organsListBox: TListBox;
    stageRadioGroup: TRadioGroup;
    okButton, cancelButton: TBitBtn;
    helpButton: TSpeedButton;
    redrawTimer: TTimer;
    procedure okButtonClick(Sender: TObject);
    procedure FormCreate(Sender: TObject);
  private
    organCount: integer;
  end;

var
  PlantForm: TPlantForm;

implementation

{$R *.DFM}

procedure TPlantForm.FormCreate(Sender: TObject);
begin
  organCount := 0;
end;

procedure TPlantForm.okButtonClick(Sender: TObject);
begin
  modalResult := mrOK;
end;

end.
