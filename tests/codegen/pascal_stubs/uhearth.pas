{ Test stand-in for the host's soil patch. }
unit uhearth;

interface

uses uhstore, uhrecs;

type
  HbSoilPatch = class(HbStreamableObject)
  public
    name: string;
    params: SoilPatchParams;
    layers: array[0..kMaxLayers - 1] of SoilLayer;
  end;

implementation

end.
