#include "services/config/ConfigFetcher.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/async/TaskCompletionSource.h"
#include "platform/log/Log.h"
#include "services/config/ConfigErrors.h"

namespace mg {

namespace {
const char* kStartedTwice =
    "One instance of ConfigFetcher should only be started once! Beware that a lot of other parts of code could be "
    "already using the values provided by the first run. Hence getting other values will lead to inconsistencies in "
    "config values.";
const char* kNotStarted = "You should call StartFetching first";
const char* kNotLoaded =
    "You should not call this method until the end of the fetching process. Use WaitFor to wait for it to "
    "finish.Providing you with default values here may lead to inconsistencies between default and server-config "
    "values!";

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}
}  // namespace

std::string ToLowerKey(std::string_view key) {
  std::string lower(key);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string ReplaceNewlineMarks(std::string text) {
  static const std::string mark = "<NEWLINE>";
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 2)) {
    text.replace(at, mark.size(), "\r\n");
  }
  return text;
}

ConfigFetcher* ConfigFetcher::Unshared() { return weak_from_this().expired() ? this : nullptr; }

ConfigFetcher::ConfigFetcher(std::shared_ptr<IConfigServiceWrapper> serviceWrapper)
    : serviceWrapper_(std::move(serviceWrapper)) {}

bool ConfigFetcher::IsLoaded() const {
  std::lock_guard lock(mutex_);
  return isLoaded_;
}

bool ConfigFetcher::WasTimedOut() const {
  std::lock_guard lock(mutex_);
  return wasFetchingTimedOut_;
}

void ConfigFetcher::SetIsLoaded(bool loaded) {
  isLoaded_ = loaded;
  LogInfo(std::string("Setting Fetcher IsLoaded to ") + (loaded ? "True" : "False"));
}

void ConfigFetcher::Put(std::string key, std::string value) {
  auto found = index_.find(key);
  if (found != index_.end()) {
    table_[found->second].second = std::move(value);
    return;
  }
  index_.emplace(key, table_.size());
  table_.emplace_back(std::move(key), std::move(value));
}

void ConfigFetcher::StartFetching() {
  std::shared_ptr<TaskCompletionSource<void>> fetching;
  {
    std::lock_guard lock(mutex_);
    if (wasStarted_) throw std::logic_error(kStartedTwice);
    wasStarted_ = true;
    fetching_ = std::make_shared<TaskCompletionSource<void>>();
  }
  Task<void> fetch;
  try {
    if (!serviceWrapper_) throw std::logic_error("ConfigFetcher has no ServiceWrapper");
    fetch = serviceWrapper_->FetchAsync();
  } catch (...) {
    fetch = Task<void>::FromException(std::current_exception());
  }
  // The completion runs on whichever thread ends the fetch (a worker for the remote one).
  auto state = fetch.State();
  auto onEnded = [weak = weak_from_this(), unshared = Unshared(), state] {
    std::exception_ptr error = state->Error();
    if (error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& failure) {
        LogWarning(std::string("Configuration fetch failed: ") + failure.what());
      } catch (...) {
        LogWarning("Configuration fetch failed");
      }
    }
    if (auto self = weak.lock()) self->OnFetchEnded(error != nullptr);
    else if (unshared) unshared->OnFetchEnded(error != nullptr);
  };
  if (!state->OnComplete(onEnded, MainThreadTarget())) onEnded();
}

void ConfigFetcher::OnFetchEnded(bool faulted) {
  LogInfo("Fetch over.");
  std::shared_ptr<TaskCompletionSource<void>> fetching;
  {
    std::lock_guard lock(mutex_);
    bool succeeded = !faulted && !wasFetchingTimedOut_;
    SetIsLoaded(succeeded);
    if (succeeded) {
      try {
        serviceWrapper_->ApplyFetched();
        for (const std::string& key : serviceWrapper_->GetKeys("")) Put(ToLowerKey(key), serviceWrapper_->GetValue(key, ""));
      } catch (const std::exception& error) {
        LogException(error);
      }
    }
    if (wasProvidedWithDefaultValues_ && !isLoaded_) SetIsLoaded(true);
    fetching = fetching_;
  }
  fetching->TrySetResult();
}

void ConfigFetcher::SetDefault(const ConfigPairs& pairs) {
  std::lock_guard lock(mutex_);
  if (wasStarted_) throw std::logic_error(kStartedTwice);
  wasProvidedWithDefaultValues_ = true;
  for (const auto& [key, value] : pairs) Put(ToLowerKey(key), value);
}

Task<void> ConfigFetcher::WaitFor(Task<void> delay) {
  std::shared_ptr<TaskCompletionSource<void>> fetching;
  {
    std::lock_guard lock(mutex_);
    if (!wasStarted_) throw std::logic_error(kNotStarted);
    if (isLoaded_) {
      LogInfo("Configs are already loaded, not waiting.");
      return Task<void>::CompletedTask();
    }
    fetching = fetching_;
  }
  auto done = std::make_shared<TaskCompletionSource<void>>();
  auto onTimeout = [weak = weak_from_this(), unshared = Unshared(), done] {
    std::shared_ptr<ConfigFetcher> locked = weak.lock();
    if (ConfigFetcher* self = locked ? locked.get() : unshared) {
      std::lock_guard lock(self->mutex_);
      if (!self->isLoaded_) {
        LogWarning("Configs fetching timeout reached.");
        self->wasFetchingTimedOut_ = true;
      }
    }
    done->TrySetResult();
  };
  auto onFetched = [done] { done->TrySetResult(); };
  Task<void> result = done->GetTask();
  if (!fetching->GetTask().State()->OnComplete(onFetched, MainThreadTarget())) onFetched();
  if (delay.Valid() && !delay.State()->OnComplete(onTimeout, MainThreadTarget())) onTimeout();
  return result;
}

void ConfigFetcher::Wait() {
  std::shared_ptr<TaskCompletionSource<void>> fetching;
  {
    std::lock_guard lock(mutex_);
    if (!wasStarted_) throw std::logic_error(kNotStarted);
    fetching = fetching_;
  }
  fetching->GetTask().Wait();
}

ConfigPairs ConfigFetcher::GetAllConfigPairs() const {
  std::lock_guard lock(mutex_);
  return table_;
}

void ConfigFetcher::CheckReadable() const {
  if (!isLoaded_ && !wasFetchingTimedOut_) throw std::logic_error(kNotLoaded);
}

std::string ConfigFetcher::GetConfigOf(std::string_view key) {
  std::lock_guard lock(mutex_);
  CheckReadable();
  std::string lower = ToLowerKey(key);
  auto found = index_.find(lower);
  if (found != index_.end()) return table_[found->second].second;
  std::vector<std::string> keys;
  for (const auto& entry : table_) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  std::string available;
  for (std::size_t i = 0; i < keys.size(); ++i) available += (i ? ", " : "") + keys[i];
  throw ConfigKeyNotFoundError("Config of " + lower + " wasn't found. Available configs are: " + available);
}

std::string ConfigFetcher::GetMultiConfigOf(std::string_view key) {
  std::lock_guard lock(mutex_);
  CheckReadable();
  std::string lower = ToLowerKey(key);
  std::string joined;
  for (const auto& [name, value] : table_) {
    if (name.compare(0, lower.size(), lower) != 0) continue;
    std::string_view text = Trim(value);
    if (text.size() < 2) continue;
    // The brackets of each array go; an empty array adds nothing, so it cannot leave a
    // stray comma that would make the whole gathered value unreadable.
    std::string_view piece = Trim(text.substr(1, text.size() - 2));
    if (piece.empty()) continue;
    if (!joined.empty()) joined += ",";
    joined += piece;
  }
  return "[" + joined + "]";
}

}  // namespace mg
