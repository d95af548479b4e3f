{ Test stand-in for the host's garden. }
unit uhyard;

interface

uses uhstore, uhrecs;

type
  HbGarden = class(HbStreamableObject)
  public
    weatherFileName: string;
    date: GardenDate;
  end;

implementation

end.
