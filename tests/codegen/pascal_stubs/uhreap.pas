{ Test stand-in for the host's harvest unit. }
unit uhreap;

interface

type
  HbHarvestItemTemplate = class(TObject)
  end;

procedure transferHarvestItemTemplate(d: smallint; var template: HbHarvestItemTemplate;
  value: HbHarvestItemTemplate);

implementation

procedure transferHarvestItemTemplate(d: smallint; var template: HbHarvestItemTemplate;
  value: HbHarvestItemTemplate);
  begin
  end;

end.
