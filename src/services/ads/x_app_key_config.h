#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/behaviour.h"

enum class ADKeyType { AppKey = 0, AdKey = 1 };
enum class AppKeyType { AppId = 0, AppKey = 1 };

/// The app's distribution channel, and the ids and keys that go with it, from the setting "channelKeys". It sits on the
/// root object, and turns the log's plain lines off.
class XAppKeyConfig final : public Tarnwell::SceneBehaviour {
 public:
  /// A pair of values for each channel.
  using KeyMap = std::map<std::string, std::array<std::string, 2>>;

  static XAppKeyConfig* m_Instance() { return m_instance.Get(); }

  /// Each gives the current channel's value or, when that has none of the kind, the default channel's.
  std::string GetAdKey(ADKeyType type) const { return Lookup(m_adkey, static_cast<size_t>(type)); }
  std::string GetQQKey(AppKeyType type) const { return Lookup(m_qqkey, static_cast<size_t>(type)); }
  std::string GetWeixinKey(AppKeyType type) const { return Lookup(m_wxkey, static_cast<size_t>(type)); }
  std::string GetWeiBoKey(AppKeyType type) const { return Lookup(m_wbkey, static_cast<size_t>(type)); }
  static bool IsContainas(const KeyMap& map) { return map.contains(m_currentChannel); }

  static constexpr const char* m_defaultChannel = "default";
  static inline std::string m_currentChannel = m_defaultChannel;

 protected:
  void OnInit() override;

 private:
  KeyMap ReadRows(const char* kind) const;
  static std::string Lookup(const KeyMap& map, size_t item);

  static inline engine::Ref<XAppKeyConfig> m_instance;

  std::vector<std::string> m_channel = {m_defaultChannel, "10043", "10014"};
  KeyMap m_adkey;
  KeyMap m_qqkey;
  KeyMap m_wxkey;
  KeyMap m_wbkey;
};
