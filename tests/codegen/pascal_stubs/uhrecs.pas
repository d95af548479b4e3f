{ Test stand-in for the host's record unit: the records that the objects'
  fields are made of. }
unit uhrecs;

interface

uses uhreap, uhpen3d;

const
  kGenderFemale = 0;
  kGenderMale = 1;
  kMaxLayers = 10;

type
  SCurveStructure = record
    x1, y1, x2, y2, c1, c2: single;
  end;

  SoilPatchParams = record
    area_m2, latitude_rad, runoffCurveNumber, plowDepth_m: single;
    texture: array[0..2] of single;
  end;

  SoilLayer = record
    waterContent_mm, temperature_degC: single;
  end;

  WeatherParams = record
    stationName: string;
    meanMaxTempForMonth_degC, meanWindSpeedForMonth_mPsec: array[0..11] of single;
  end;

  WeatherState = record
    sunAngle_rad, dayLength_hr: single;
  end;

  PlantGeneral = record
    optimalTemperature_degC, reserveRatio_frn: single;
    tempResponseSCurve: SCurveStructure;
    harvestItemTemplates: array[0..9] of HbHarvestItemTemplate;
    storageOrganLumping: smallint;
    bundleHarvestItems: array[0..9] of boolean;
  end;

  FlowerRecord = record
    numOpen: smallint;
  end;

  PlantDevelopment = record
    growthStage: smallint;
  end;

  DrawingParams = record
    leafObject3D: WzObject3D;
    flowerObject3D: array[kGenderFemale..kGenderMale] of WzObject3D;
    leafColor: longint;
    internodeLength_mm, leafAngle_rad: single;
  end;

  GardenDate = record
    dayOfYear: smallint;
  end;

  BagContents = record
    totalWeight_kg: single;
    numItems: smallint;
  end;

implementation

end.
