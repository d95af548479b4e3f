{ Test stand-in for the host's streaming unit: only what the generated units name. }
unit uhstore;

interface

type
  HbStreamableObject = class(TObject)
  end;

implementation

end.
