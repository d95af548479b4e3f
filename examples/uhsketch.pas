{ uhsketch: what the drawing of a plant needs. }
unit Uhsketch;

interface

uses WinTypes, uhfacet, uhpen3d;

type
  arrayFour = array[1..4] of single;

  { aspects->start }
  { object->drawingPlant }
  DrawingPlantParamsStructure = record
    { access->drawingPlant.pDraw }
    leafObject3D: WzObject3D;
    flowerObject3D: array[kGenderFemale..kGenderMale] of WzObject3D;
    leafColor: TColorRef;
    internodeLength_mm: single;
    leafAngle_rad: single;
    petalCurl: SCurveStructure;
    end;
  { aspects->stop }

implementation

end.
