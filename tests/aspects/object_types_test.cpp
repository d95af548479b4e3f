#include <gtest/gtest.h>

#include "aspects/object_types.h"

namespace mervox {
namespace {

TEST(ObjectTypes, FirstTextFoundInTestOrderDecides) {
  struct Case {
    const char* fieldIDName;
    int code;
  };
  const Case cases[] = {
      {"kSoilPatchDepth", 1},
      {"kPlantZZDrawLeafColor", 9},
      {"kPlantHeight", 2},
      {"kWeatherRain", 3},
      {"kGardenName", 4},
      {"kBagWeight", 8},
      {"xx_kBagWeight", 8},         // anywhere in the name
      {"kPlantOnkSoilPatch", 1},    // soil patch is tested before plant
      {"kWeatherkPlantZZDraw", 9},  // drawing plant before weather
      {"kBagOfkGarden", 4},         // garden before bag
      {"kplantHeight", 0},          // case-sensitive
      {"KBAGWEIGHT", 0},
      {"kPlantzzDrawX", 2},
      {"kPlantHeight_kPlantZZDrawX", 9},  // a later text that comes first in the test order
      {"kkBag", 8},                       // a "k" right before a text
      {"kSoilPatc_kGardenkBag", 4},       // a text cut short, then two more
      {"", 0},
  };
  for (const auto& c : cases) {
    HbAspect aspect;
    aspect.fieldIDName = c.fieldIDName;
    EXPECT_EQ(objectTypeForAspect(aspect), c.code) << c.fieldIDName;
  }
}

TEST(ObjectTypes, NamesWordsAndProcedureNames) {
  struct Case {
    int code;
    const char* name;
    const char* word;
    const char* createProc;
  };
  const Case cases[] = {
      {0, "Undefined", "", ""},
      {1, "Soil Patch", "SoilPatch", "SoilPatch_createAspects"},
      {2, "Plant", "Plant", "Plant_createAspects"},
      {3, "Weather", "Weather", "Weather_createAspects"},
      {4, "Garden", "Garden", "Garden_createAspects"},
      {5, "Blob", "", ""},
      {6, "Fruit", "", ""},
      {7, "Pesticide", "", ""},
      {8, "Bag", "Bag", "Bag_createAspects"},
      {9, "Drawing plant", "DrawingPlant", "DrawingPlant_createAspects"},
      {10, "<ERROR>", "", ""},
      {-1, "<ERROR>", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(objectTypeName(c.code), c.name) << c.code;
    EXPECT_EQ(objectTypeWord(c.code), c.word) << c.code;
    EXPECT_EQ(createAspectsProcName(c.code), c.createProc) << c.code;
  }
  EXPECT_EQ(createAspectsProcedureName(kSoilPatchObject, 3), "SoilPatch_createAspects3");
  EXPECT_EQ(createAspectsProcedureName(kBagObject, 0), "Bag_createAspects");
}

}  // namespace
}  // namespace mervox
