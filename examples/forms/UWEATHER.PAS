unit Uweather;

{ The weather form: the station and its monthly means. }

interface

uses
  WinTypes, WinProcs, SysUtils, Classes, Graphics, Forms, Controls, StdCtrls,
  ExtCtrls, uhform, ueditplus;

type
  TWeatherForm = class(HbForm)
    stationPanel: TPanel;
    stationNameEdit: TEditPlus;
    monthsListBox: TListBox;
    closeButton: TButton;
    Procedure closeButtonClick(Sender: TObject);
  end;

var
  WeatherForm: TWeatherForm;

implementation

{$R *.DFM}

Procedure TWeatherForm.closeButtonClick(Sender: TObject);
begin
  close;
end;

end.
