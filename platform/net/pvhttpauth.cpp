/*
 * Answers a server's log-in request by asking the current user interface for a name and then a
 * password, the password prompt naming the user just typed.
 */
#include "platform/net/pvhttpconnection.h"

#include "platform/text/pvmessagetexts.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr std::uint16_t kMsgUserPrompt = 63578;
constexpr std::uint16_t kMsgPasswordPrompt = 63579;
constexpr std::uint16_t kMsgLogInTitle = 63580;

}  // namespace

bool PVUiHttpAuthHandler::PromptForCredentials(const std::u16string& address, std::u16string& user,
                                               std::u16string& password) {
  PVUserInterface& ui = pvUserInterface();
  const std::u16string title = pvMessageWith(kMsgLogInTitle, address);
  const std::optional<std::u16string> name = ui.AskText(pvMessageWith(kMsgUserPrompt, address), title, user);
  if (!name) return false;
  const std::optional<std::u16string> secret = ui.AskPassword(pvMessageWith(kMsgPasswordPrompt, *name, address), title);
  if (!secret) return false;
  // Both outputs are written only after both prompts are answered, so a cancelled prompt leaves
  // the caller's values unchanged.
  user = *name;
  password = *secret;
  return true;
}
