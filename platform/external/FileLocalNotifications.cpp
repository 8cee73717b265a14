#include "platform/external/FileLocalNotifications.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/reflect/IsoTime.h"
#include "platform/reflect/ParseJson.h"

namespace mg {
namespace {

nlohmann::json ToJson(const LocalNotification& notification) {
  return {{"Id", notification.Id},
          {"Channel", notification.Channel},
          {"Group", notification.Group},
          {"Title", notification.Title},
          {"Text", notification.Text},
          {"FireTime", FormatIsoUtc(notification.FireTime)}};
}

LocalNotification FromJson(const nlohmann::json& json) {
  LocalNotification notification;
  notification.Id = json.at("Id").get<int>();
  notification.Channel = json.at("Channel").get<std::string>();
  notification.Group = json.value("Group", std::string());
  notification.Title = json.at("Title").get<std::string>();
  notification.Text = json.at("Text").get<std::string>();
  const std::optional<UtcTime> fire = ParseIsoUtc(json.at("FireTime").get<std::string>());
  if (!fire) throw std::runtime_error("bad fire time");
  notification.FireTime = *fire;
  return notification;
}

}  // namespace

FileLocalNotifications::FileLocalNotifications(IFileStorage& storage, Clock utcNow, std::string fileName)
    : storage_(storage), utcNow_(std::move(utcNow)), fileName_(std::move(fileName)) {
  if (!utcNow_) utcNow_ = [] { return std::chrono::system_clock::now(); };
}

FileLocalNotifications::~FileLocalNotifications() {
  try {
    Flush();
  } catch (...) {
    LogCurrentException("writing the notifications");
  }
}

FileLocalNotifications::WriteBatch::~WriteBatch() {
  if (--store_.batchDepth_ != 0) return;
  try {
    store_.Flush();
  } catch (...) {
    LogCurrentException("writing the notifications");
  }
}

void FileLocalNotifications::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  Load();
  const auto now = utcNow_();
  bool changed = false;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->second.FireTime <= now) {
      LogInfoF("Notification {} \"{}\" was due at {} and counts as shown", it->first, it->second.Title,
               FormatIsoUtc(it->second.FireTime));
      it = pending_.erase(it);
      changed = true;
    } else {
      ++it;
    }
  }
  if (changed) Changed();
}

void FileLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  Initialize();
  auto [it, added] = channels_.try_emplace(channel.Id, channel);
  if (!added) {
    // Every start registers its channel again: unchanged, it writes nothing.
    if (it->second == channel && !unsaved_) return;
    it->second = channel;
  }
  Changed();
}

bool FileLocalNotifications::Schedule(const LocalNotification& notification) {
  Initialize();
  if (!channels_.contains(notification.Channel)) {
    LogErrorF("Notification {} is not scheduled: channel \"{}\" is not registered", notification.Id,
              notification.Channel);
    return false;
  }
  auto [it, added] = pending_.try_emplace(notification.Id, notification);
  if (!added) {
    if (it->second == notification && !unsaved_) return true;
    it->second = notification;
  }
  return Changed();
}

std::vector<LocalNotification> FileLocalNotifications::Pending() const {
  std::vector<LocalNotification> list;
  list.reserve(pending_.size());
  for (const auto& [id, notification] : pending_) list.push_back(notification);
  return list;
}

void FileLocalNotifications::Load() {
  if (!storage_.Exists(fileName_)) return;
  try {
    std::string error;
    const std::optional<nlohmann::json> parsed = ParseJson<nlohmann::json>(storage_.ReadText(fileName_), &error);
    if (!parsed) throw std::runtime_error(error);
    const nlohmann::json& json = *parsed;
    for (const nlohmann::json& item : json.value("Channels", nlohmann::json::array())) {
      NotificationChannel channel;
      channel.Id = item.at("Id").get<std::string>();
      channel.Name = item.value("Name", std::string());
      channel.Description = item.value("Description", std::string());
      channel.Importance = item.value("Importance", 3);
      channels_[channel.Id] = channel;
    }
    for (const nlohmann::json& item : json.value("Pending", nlohmann::json::array())) {
      try {
        LocalNotification notification = FromJson(item);
        pending_[notification.Id] = std::move(notification);
      } catch (const std::exception& error) {
        LogWarningF("{}: a pending notification cannot be read and is dropped ({})", fileName_, error.what());
      }
    }
  } catch (const std::exception& error) {
    // Pending reminders are cheap to lose: the game schedules them again at every start.
    LogWarningF("{} cannot be read ({}); starting without pending notifications", fileName_, error.what());
    channels_.clear();
    pending_.clear();
  }
}

bool FileLocalNotifications::Changed() {
  unsaved_ = true;
  if (batchDepth_ > 0) return true;
  return Flush();
}

bool FileLocalNotifications::Flush() {
  if (!unsaved_) return true;
  nlohmann::json channels = nlohmann::json::array();
  for (const auto& [id, channel] : channels_) {
    channels.push_back({{"Id", channel.Id},
                        {"Name", channel.Name},
                        {"Description", channel.Description},
                        {"Importance", channel.Importance}});
  }
  nlohmann::json pending = nlohmann::json::array();
  for (const auto& [id, notification] : pending_) pending.push_back(ToJson(notification));
  const std::string text = nlohmann::json{{"Channels", channels}, {"Pending", pending}}.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  try {
    storage_.WriteAtomic(fileName_, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    unsaved_ = false;
    return true;
  } catch (const std::exception& error) {
    LogErrorF("Cannot write {}: {}", fileName_, error.what());
    return false;
  }
}

}  // namespace mg
