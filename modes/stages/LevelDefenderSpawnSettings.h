/*
 * Keeps a level and an offered flag for each of four defender kinds, and builds a defender model
 * of a kind on request. The builders read the level but not the flag, so a caller has to check the
 * flag itself before it asks for a model.
 */
#pragma once
// Which defender kinds a level offers, and at which level.
#include "board/defenders/DefenderModel.h"
#include "platform/reflect/Field.h"

namespace mg {

struct LevelDefenderSpawnSettings {
  int simpleDefenderLevel = 0;
  int cumulativeDefenderLevel = 0;
  int tripleDefenderLevel = 0;
  int explodeDefenderLevel = 0;
  // All flags start false, so a default record offers no kind even though its builders still
  // return models, at level 0.
  bool simpleDefenderExist = false;
  bool cumulativeDefenderExist = false;
  bool tripleDefenderExist = false;
  bool explodeDefenderExist = false;

  bool operator==(const LevelDefenderSpawnSettings&) const = default;

  /// A new locked defender of that kind at its configured level.
  DefenderModel SimpleDefenderModel() const { return DefenderModel(DefenderModel::DefenderType::Simple, simpleDefenderLevel, true); }
  DefenderModel TripleDefenderModel() const { return DefenderModel(DefenderModel::DefenderType::Triple, tripleDefenderLevel, true); }
  // The last argument makes the defender locked, unlike the stage defenders of
  // EndlessModeParametersData, which pass false.
  DefenderModel CumulativeDefenderModel() const {
    return DefenderModel(DefenderModel::DefenderType::Cumulative, cumulativeDefenderLevel, true);
  }
  DefenderModel ExplodeDefenderModel() const { return DefenderModel(DefenderModel::DefenderType::Explode, explodeDefenderLevel, true); }

  static auto Describe() {
    using S = LevelDefenderSpawnSettings;
    // Each field name repeats its member's name; a member added above stays out of the description
    // until it is listed here too.
    return Fields(Field("simpleDefenderLevel", &S::simpleDefenderLevel),
                  Field("cumulativeDefenderLevel", &S::cumulativeDefenderLevel),
                  Field("tripleDefenderLevel", &S::tripleDefenderLevel),
                  Field("explodeDefenderLevel", &S::explodeDefenderLevel),
                  Field("simpleDefenderExist", &S::simpleDefenderExist),
                  Field("cumulativeDefenderExist", &S::cumulativeDefenderExist),
                  Field("tripleDefenderExist", &S::tripleDefenderExist),
                  Field("explodeDefenderExist", &S::explodeDefenderExist));
  }
};

}  // namespace mg
