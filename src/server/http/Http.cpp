/*
 * Turns a failure into an HTTP answer: its reason picks the status, and reason, code and message
 * go into the JSON body.
 */
#include "server/http/Http.h"

#include "core/Json.h"
#include "protocol/RemoteCall.h"

namespace zentara::server {
namespace {

int StatusOf(protocol::FailureReason reason) {
    using enum protocol::FailureReason;
    switch (reason) {
    case InvalidArgument: return 400;
    case AccessTokenMissing: return 401;
    case Unauthorized: return 403;
    case NotFound: return 404;
    case ScriptError: return 422;
    case TooManyRequests: return 429;
    case ServiceUnavailable: return 503;
    // A reason added to the enum without a case here is answered with 500.
    default: return 500;
    }
}

} // namespace

HttpResponse FailureResponse(const protocol::RemoteCallError& error) {
    return {StatusOf(error.Reason()), core::ToJson(protocol::FailureData{error.Reason(), error.Code(), error.what()})};
}

HttpResponse InvalidRequestResponse(int status, const std::string& message) {
    HttpResponse response = FailureResponse({protocol::FailureReason::InvalidArgument, message});
    // Replaces the 400 that InvalidArgument maps to; the body stays, so a 413 still names
    // InvalidArgument as its reason.
    response.status = status;
    return response;
}

} // namespace zentara::server
