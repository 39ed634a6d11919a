/*
 * Checks the HTTP client against servers on the loopback address, along with the rule for secure
 * URLs and the gzip helpers. A client does its work in Poll, so a test sends a request and then
 * polls in real time until the callback has run. Fetch wraps this for a single request.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/net/Gzip.h"
#include "engine/net/Url.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>
#include <optional>

namespace Engine {
namespace {

using testing::HasSubstr;

HttpResponse Fetch(HttpRequest request) {
    CurlHttpClient client;
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&answer](HttpResponse response) { answer = std::move(response); });
    // The callback must not run inside Send, even for a request that is refused.
    EXPECT_FALSE(answer);
    Testing::WaitInRealTime([&client] { client.Poll(); }, [&answer] { return answer.has_value(); });
    // Throws if the wait ran out without an answer, so the test fails instead of going on with an
    // empty response.
    return answer.value();
}

TEST(Url, OnlyHttpsAndLoopbackAreSecure) {
    for (const char* url :
         {"https://example.org/a?b=c", "http://127.0.0.1:80/a", "http://localhost", "http://[::1]:9"}) {
        EXPECT_TRUE(IsSecureUrl(url)) << url;
    }
    // In the first four the host is still example.org or a name under it; loopback appears only as
    // a prefix, as user information or in the fragment.
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://localhost@example.org",
                            "http://example.org/#@localhost", "file:///etc/passwd", "example.org", ""}) {
        EXPECT_FALSE(IsSecureUrl(url)) << url;
    }
    // The client refuses the scheme by itself as well, and says so as a transport error.
    EXPECT_THAT(Fetch({.url = "file:///etc/passwd"}).transportError, HasSubstr("protocol"));
}

TEST(CurlHttpClient, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Subject and issuer are the same and the certificate is signed with its own key. Its name
    // fits the address and its dates are valid, which leaves the missing trust as the reason to
    // refuse it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    // Binding before the thread starts makes the port known here, while the system picks a free
    // one.
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&server] { server.listen_after_bind(); });
    ASSERT_TRUE(Testing::WaitInRealTime([] {}, [&server] { return server.is_running(); }));

    EXPECT_THAT(Fetch({.url = "https://127.0.0.1:" + std::to_string(port)}).transportError, HasSubstr("certificate"));
    // The listener thread is joined at the end of the scope, which would wait forever if the
    // server went on listening.
    server.stop();
}

TEST(CurlHttpClient, GivesUpOnAnEndlessReply) {
    Testing::LoopbackServer server;
    server.Start();
    server.ReplyWith(200, std::string(9'000'000, 'x'));
    // The status is 200, so it is the nine million bytes that must make the request fail.
    EXPECT_FALSE(Fetch({.url = server.Url()}).IsOk());
}

TEST(CurlHttpClient, ARequestSentFromACallbackIsAnsweredInALaterPoll) {
    CurlHttpClient client;
    bool answered = false;
    // IsSecureUrl rejects this address. The first Poll answers the outer request, and the one sent
    // from its callback has to wait for the second.
    client.Send({.url = "http://example.org"}, [&](const HttpResponse&) {
        client.Send({.url = "http://example.org"}, [&](const HttpResponse&) { answered = true; });
    });
    client.Poll();
    EXPECT_FALSE(answered);
    client.Poll();
    EXPECT_TRUE(answered);
}

TEST(CurlHttpClient, DoesNotWaitForASilentServerWhenDestroyed) {
    Testing::LoopbackServer server;
    server.Start();
    server.Hang();
    // Declared after the server and so destroyed before it, with the request still open. The
    // callback must not run even then.
    CurlHttpClient client;
    client.Send({.url = server.Url()}, [](const HttpResponse&) { ADD_FAILURE() << "answered"; });
    // Waits until the server has the request, so that the client is destroyed in the middle of an
    // exchange.
    EXPECT_TRUE(
        Testing::WaitInRealTime([&client] { client.Poll(); }, [&server] { return !server.Requests().empty(); }));
}

TEST(Gzip, UnzipsOnlyAWholeStream) {
    for (const size_t size : {0, 16'384, 100'000}) {
        const std::string text(size, 'z');
        const std::string zipped = Gzip(text);
        // Comparing inside EXPECT_TRUE keeps up to 100,000 characters out of a failure message.
        EXPECT_TRUE(Gunzip(zipped) == text) << size;
        // Losing just the last byte must be noticed, although the text itself may already be
        // complete by then.
        EXPECT_THROW(Gunzip(zipped.substr(0, zipped.size() - 1)), std::runtime_error);
    }
}

} // namespace
} // namespace Engine
