{ Test stand-in for the host's drawing plant. }
unit uhsketch;

interface

uses uhstore, uhrecs;

type
  HbDrawingPlant = class(HbStreamableObject)
  public
    pDraw: DrawingParams;
  end;

implementation

end.
