{ Test stand-in for the host's plant. }
unit uhcrop;

interface

uses uhstore, uhrecs;

type
  HbPlant = class(HbStreamableObject)
  public
    name: string;
    pGeneral: PlantGeneral;
    biomassTotal_kg: single;
    pFlower: array[kGenderFemale..kGenderMale] of FlowerRecord;
    development: PlantDevelopment;
    procedure transferStorageOrganLumping(d: smallint; var value: smallint);
    procedure transferHarvestBundling(d: smallint; var value: boolean; index: smallint);
  end;

implementation

procedure HbPlant.transferStorageOrganLumping(d: smallint; var value: smallint);
  begin
  end;

procedure HbPlant.transferHarvestBundling(d: smallint; var value: boolean; index: smallint);
  begin
  end;

end.
