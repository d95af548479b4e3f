{ Test stand-in for the host's aspect unit: the aspect and its manager. }
unit uhfacet;

interface

type
  HbAspect = class(TObject)
  public
    fieldIDName, aspectName, fieldAccess: string;
    fieldID: longint;
    fieldType, indexType, extraCode, transferType: smallint;
    firstFlag, secondFlag: boolean;
    unitSetCount: smallint;
    constructor createWithInfo(aFieldIDName, anAspectName: string; aFieldID: longint;
      aFieldType, anIndexType: smallint; aFirstFlag: boolean; anExtraCode, aTransferType: smallint;
      aFieldAccess: string; aSecondFlag: boolean);
    procedure addUnitsAndBounds(setKey, unit1, unit2, unit3, unit4: smallint;
      bound1, bound2, bound3, bound4: single; setCode: smallint);
  end;

  HbAspectManager = class(TObject)
  public
    count: longint;
    procedure addAspect(aspect: HbAspect);
  end;

implementation

constructor HbAspect.createWithInfo(aFieldIDName, anAspectName: string; aFieldID: longint;
  aFieldType, anIndexType: smallint; aFirstFlag: boolean; anExtraCode, aTransferType: smallint;
  aFieldAccess: string; aSecondFlag: boolean);
  begin
  inherited create;
  fieldIDName := aFieldIDName;
  aspectName := anAspectName;
  fieldID := aFieldID;
  fieldType := aFieldType;
  indexType := anIndexType;
  firstFlag := aFirstFlag;
  extraCode := anExtraCode;
  transferType := aTransferType;
  fieldAccess := aFieldAccess;
  secondFlag := aSecondFlag;
  end;

procedure HbAspect.addUnitsAndBounds(setKey, unit1, unit2, unit3, unit4: smallint;
  bound1, bound2, bound3, bound4: single; setCode: smallint);
  begin
  inc(unitSetCount);
  end;

procedure HbAspectManager.addAspect(aspect: HbAspect);
  begin
  inc(count);
  end;

end.
