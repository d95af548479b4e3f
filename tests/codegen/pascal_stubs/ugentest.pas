{ The host program of the compile test: creates every aspect once. }
program ugentest;

uses uhfacet, ugenkeys;

var
  manager: HbAspectManager;

begin
  manager := HbAspectManager.create;
  CreateAllAspects(manager);
  writeln(manager.count);
end.
