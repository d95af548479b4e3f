{ Test stand-in for the host's weather. }
unit uhsky;

interface

uses uhstore, uhrecs;

type
  HbWeather = class(HbStreamableObject)
  public
    params: WeatherParams;
    state: WeatherState;
  end;

implementation

end.
