{ uhsack: the plant, the garden and the harvest bag. }
unit Uhsack;

interface

uses WinTypes, uhfacet, uhrecs;

type
  { aspects->start }
  { object->plant }
  PlantStructure = record
    { access->plant }
    name: string[30]; {NA}
    biomassTotal_kg: single;
    end;
  PlantGeneralStructure = record
    { access->plant.pGeneral }
    optimumTemperature_degC: single;
    tempResponseSCurve: SCurveStructure;
    harvestItemTemplates: array[0..8] of HbHarvestItemTemplate; {NA}
    storageOrganLumping: smallint;
    bundleHarvestItems: array[0..8] of boolean; {NA}
    reserveRatio_frn: single;
    end;
  PlantDevelopmentStructure = record
    { access->plant.development }
    growthStage: smallint {ENUM};
    end;
  FlowerStructure = record
    { access->plant.pFlower }
    numOpen: smallint;
    numFallen: smallint;
    end;
  { object->garden }
  GardenStructure = record
    { access->garden }
    weatherFileName: string[80]; {NA}
    { access->garden.date }
    dayOfYear: smallint;
    end;
  { object->bag }
  BagStructure = record
    { access->bag }
    itemTemplate: HbHarvestItemTemplate; {NA}
    icon: HIcon; {NA}
    { access->bag.contents }
    totalWeight_kg: single;
    numItems: longint;
    end;
  { aspects->stop }

implementation

end.
