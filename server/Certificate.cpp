/*
 * Builds the server's TLS context from one of three sources: the files named in the settings, an
 * identity kept in the data directory, or a fresh self-signed one that lives only in memory.
 * makeServerContext chooses, and the helpers fill the context it passes them. Failures to load,
 * make or keep an identity are thrown as exceptions.
 */
#include "server/Certificate.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <unistd.h>

namespace RoomService::Server {
namespace {

namespace fs = std::filesystem;

// One file for both, so that a certificate can never be kept without its key.
constexpr const char* kKeptFileName = "server-identity.pem";
constexpr int kValidDays = 100 * 365;

void check(bool succeeded, const std::string& problem) {
    if (succeeded) return;
    // OpenSSL queues its errors per thread, and entries left there could be taken for the failure
    // of a later, unrelated call.
    ERR_clear_error();
    throw std::runtime_error(problem);
}

void load(SSL_CTX* context, const fs::path& certificate, const fs::path& key) {
    // Without this, a key with a pass phrase would have the server wait at a prompt.
    SSL_CTX_set_default_passwd_cb(context, [](char*, int, int, void*) { return 0; });
    check(SSL_CTX_use_certificate_chain_file(context, certificate.c_str()) == 1,
          fmt::format("cannot read a certificate from {}", certificate.string()));
    check(SSL_CTX_use_PrivateKey_file(context, key.c_str(), SSL_FILETYPE_PEM) == 1 &&
              SSL_CTX_check_private_key(context) == 1,
          fmt::format("cannot read the certificate's key from {}", key.string()));
}

void makeSelfSigned(SSL_CTX* context) {
    const Tls::Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Tls::Owned<X509, X509_free> owned(X509_new());
    X509* certificate = owned.get();
    const std::string problem = "cannot make a certificate";
    check(key && owned, problem);

    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr);
    X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, nullptr);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("zelvane-server"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // Signing comes after the fields are set, because the signature covers them. X509_sign returns
    // the signature's size, hence the test for more than 0. The context takes its own references,
    // so both objects may be freed on return.
    check(X509_set_pubkey(certificate, key.get()) == 1 &&
              X509_sign(certificate, key.get(), EVP_sha256()) > 0 &&
              SSL_CTX_use_certificate(context, certificate) == 1 &&
              SSL_CTX_use_PrivateKey(context, key.get()) == 1,
          problem);
}

// The file appears whole, readable by its owner alone, and never replaces that of another server.
void keep(SSL_CTX* context, const fs::path& file) {
    const std::string problem = fmt::format("cannot write {}", file.string());
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::string draft = file.string() + ".XXXXXX";
    // The draft is made for its owner alone and lies beside the final file, so linking and
    // renaming stay within one directory.
    const int descriptor = mkstemp(draft.data());
    check(descriptor >= 0, problem);

    const Tls::Owned<BIO, BIO_free> out(BIO_new_fd(descriptor, BIO_CLOSE));
    const bool written = out && PEM_write_bio_X509(out.get(), SSL_CTX_get0_certificate(context)) == 1 &&
                         PEM_write_bio_PrivateKey(out.get(), SSL_CTX_get0_privatekey(context), nullptr,
                                                  nullptr, 0, nullptr, nullptr) == 1 &&
                         fsync(descriptor) == 0;
    // A hard link fails when the name is taken, so the first server to finish wins and this draft
    // is dropped. The fsync comes before the name appears, so that the name does not stand for
    // unwritten contents.
    if (written) fs::create_hard_link(draft, file, error);
    // Not every file system has hard links.
    if (written && !fs::exists(file, error)) fs::rename(draft, file, error);
    fs::remove(draft, error);
    check(fs::exists(file, error), problem);
}

}  // namespace

Tls::Context makeServerContext(const Settings& settings) {
    Tls::Context context = Tls::makeContext();
    // One of the two settings is enough to come here. The empty other one then fails in load
    // instead of giving way silently to a self-signed certificate.
    if (!settings.certificateFile.empty() || !settings.keyFile.empty()) {
        load(context.get(), settings.certificateFile, settings.keyFile);
    } else if (settings.dataDir.empty()) {
        makeSelfSigned(context.get());
    } else {
        const fs::path kept = settings.dataDir / kKeptFileName;
        if (std::error_code error; !fs::exists(kept, error)) {
            makeSelfSigned(context.get());
            keep(context.get(), kept);
        }
        // Read back even when just made, since another server may have kept its own first. One
        // file serves as both, as each loader picks out the PEM block it needs.
        load(context.get(), kept, kept);
    }
    return context;
}

}  // namespace RoomService::Server
