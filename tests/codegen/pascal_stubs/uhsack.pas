{ Test stand-in for the host's bag. }
unit uhsack;

interface

uses uhstore, uhrecs, uhreap;

type
  HbBag = class(HbStreamableObject)
  public
    itemTemplate: HbHarvestItemTemplate;
    contents: BagContents;
    icon: longint;
    items: array['a'..'z'] of BagContents;
  end;

implementation

end.
