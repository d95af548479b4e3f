{ Test stand-in for the host's list unit. }
unit uhlists;

interface

type
  TListCollection = class(TObject)
  end;

implementation

end.
