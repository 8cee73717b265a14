/*
 * Converts rewards to save records and back by asking each registered converter in turn. The list
 * is filled after injection and searched from the front, and a value nobody accepts ends in a
 * logged exception.
 */
#include "services/rewards/RewardDataFactory.h"

#include <typeinfo>

#include "platform/di/TypeName.h"
#include "platform/log/Log.h"
#include "services/rewards/CurrencyRewardDataConverter.h"

namespace mg {

namespace {
[[noreturn]] void NoConverter(const std::type_info& type) {
  RewardConversionError error("no registered converter accepts it");
  LogInfoF("Can't find converter for {}, more information: '{}'", DemangleTypeName(type), error.what());
  throw error;
}
}  // namespace

void RewardDataFactory::PostConstruct() {
  CurrencyRewardData::RegisterType();
  // Runs after injection because the converter needs the injected money factory. Being first in
  // the list, it is asked before converters that modules append.
  RegisterConverter(std::make_shared<CurrencyRewardDataConverter>(Money.Pointer()));
}

void RewardDataFactory::RegisterConverter(std::shared_ptr<IRewardDataConverter> converter) {
  if (converter) converters_.push_back(std::move(converter));
}

std::shared_ptr<IReward> RewardDataFactory::CreateReward(const RewardData& data) const {
  for (const auto& converter : converters_)
    if (converter->CanConvertObject(data)) return converter->CreateObject(data);
  // The base is polymorphic, so typeid names the concrete record class in the log.
  NoConverter(typeid(data));
}

std::shared_ptr<RewardData> RewardDataFactory::CreateData(const IReward& reward) const {
  for (const auto& converter : converters_)
    if (converter->CanConvertData(reward)) return converter->CreateData(reward);
  NoConverter(typeid(reward));
}

}  // namespace mg
