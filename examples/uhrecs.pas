{ uhrecs: the records of the soil patch and of the weather. }
unit Uhrecs;

interface

uses WinTypes, uhfacet;

const
  kMaxLayers = 10;

type
  arrayMonths = array[1..12] of single;
  arraySoilLayers = array[1..kMaxLayers] of single;
  arrayThree = array[1..3] of single;
  windDirectionsArray = array[0..7] of single;

  { The model variables: every field below is reached by an aspect. }
  { aspects->start }
  { object->soilPatch }
  SoilPatchStructure = record
    { access->soilPatch }
    name: string[30]; {NA}
    end;
  SoilPatchParamsStructure = record
    { access->soilPatch.params }
    area_m2: single;
    latitude_rad: single;
    texture: arrayThree;
    runoffCurveNumber: smallint;
    plowDepth_m: single;
    reservedArray: array[1..4] of single;
    end;
  SoilPatchLayerStructure = record
    { access->soilPatch.layers[index] }
    waterContent_mm: single;
    temperature_degC: single;
    nitrate_kgPha: single;
    end;
  { object->weather }
  WeatherParamsStructure = record
    { access->weather.params }
    stationName: string[30]; {NA}
    meanMaxTempForMonth_degC: arrayMonths;
    meanWindSpeedForMonth_mPsec: arrayMonths;
    windDirections: windDirectionsArray;
    end;
  WeatherStateStructure = record
    { access->weather.state }
    sunAngle_rad: single;
    dayLength_hr: single;
    end;
  { aspects->stop }

implementation

end.
