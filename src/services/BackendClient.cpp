/*
 * `EnsureStarted` is defined here because the header only forward-declares `ZentaraNimboServices`.
 */
#include "services/BackendClient.h"

#include "services/ZentaraNimboServices.h"

namespace zentara::services {

Task<> BackendClient::EnsureStarted() {
    return nimbo_.EnsureInitializedAsync();
}

} // namespace zentara::services
