#pragma once
// How the local ad mediation service behaves: "Settings/AdMediationSettings".
#include <string>
#include <vector>

#include "platform/reflect/Field.h"

namespace mg {

struct AdMediationSettings {
  /// Seconds from Initialize to the initialised callback; the service never comes up when
  /// NeverInitialize is set.
  float InitDelay = 1.0f;
  bool NeverInitialize = false;
  /// Share of loads that fill (0 to 1), and the seconds a load takes either way.
  float InterstitialFillRate = 0.9f;
  float RewardedFillRate = 0.9f;
  float LoadLatency = 0.5f;
  /// When not empty, loads take their outcome from here in turn ("Filled", "NotFilled")
  /// instead of the fill rate.
  std::vector<std::string> LoadOutcomes;
  /// The outcome of each show in turn when no one watches ("Watched", "ClosedEarly",
  /// "DisplayFailed"); an empty list watches every ad.
  std::vector<std::string> ShowOutcomes;
  /// Seconds a full-screen ad lasts before it can be closed as watched.
  float InterstitialDuration = 5.0f;
  float RewardedDuration = 15.0f;
  /// What each paid impression reports.
  double Revenue = 0.01;
  std::string NetworkName = "LocalNetwork";
  std::string CountryCode = "XX";
  int ConsentGeography = 0;

  static auto Describe() {
    return Fields(Field("InitDelay", &AdMediationSettings::InitDelay),
                  Field("NeverInitialize", &AdMediationSettings::NeverInitialize),
                  Field("InterstitialFillRate", &AdMediationSettings::InterstitialFillRate),
                  Field("RewardedFillRate", &AdMediationSettings::RewardedFillRate),
                  Field("LoadLatency", &AdMediationSettings::LoadLatency),
                  Field("LoadOutcomes", &AdMediationSettings::LoadOutcomes),
                  Field("ShowOutcomes", &AdMediationSettings::ShowOutcomes),
                  Field("InterstitialDuration", &AdMediationSettings::InterstitialDuration),
                  Field("RewardedDuration", &AdMediationSettings::RewardedDuration),
                  Field("Revenue", &AdMediationSettings::Revenue), Field("NetworkName", &AdMediationSettings::NetworkName),
                  Field("CountryCode", &AdMediationSettings::CountryCode),
                  Field("ConsentGeography", &AdMediationSettings::ConsentGeography));
  }
};

}  // namespace mg
