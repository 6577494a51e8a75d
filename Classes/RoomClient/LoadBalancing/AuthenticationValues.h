// Who the client says it is. The secret is the token that the name server issues for the later hops.
#pragma once

#include "RoomClient/LoadBalancing/Chainable.h"
#include "RoomClient/LoadBalancing/Types.h"

namespace RoomService::LoadBalancing {

namespace Internal {
// Declared ahead because the friend declaration in the class names it with its namespace, which
// needs an earlier declaration.
struct AuthenticationValuesSecretSetter;
}

class AuthenticationValues : public Chainable<AuthenticationValues> {
public:
    static constexpr Byte kNoCustomAuthentication = 255;

    Byte getType() const { return type; }
    AuthenticationValues& setType(Byte value) { return set(type, value); }
    const JString& getParameters() const { return parameters; }
    AuthenticationValues& setParameters(const JString& value) { return set(parameters, value); }
    // Username "ann" and token "t1" give "username=ann&token=t1", which replaces whatever
    // setParameters stored before.
    AuthenticationValues& setParametersWithUsernameAndToken(const JString& username, const JString& token) {
        return setParameters("username=" + username + "&token=" + token);
    }
    const JVector<Byte>& getData() const { return data; }
    AuthenticationValues& setData(const JVector<Byte>& value) { return set(data, value); }
    const JString& getSecret() const { return secret; }
    const JString& getUserID() const { return userID; }
    AuthenticationValues& setUserID(const JString& value) { return set(userID, value); }

private:
    // The secret has a public getter but no setter in the class, so writing it takes a deliberate
    // call through this struct.
    friend struct Internal::AuthenticationValuesSecretSetter;

    Byte type = kNoCustomAuthentication;
    JString parameters;
    JVector<Byte> data;
    // While this is empty, Client::authenticate asks for encryption; once it is filled, it no
    // longer does.
    JString secret;
    JString userID;
};

struct Internal::AuthenticationValuesSecretSetter {
    static void setSecret(AuthenticationValues& values, const JString& secret) { values.secret = secret; }
};

}  // namespace RoomService::LoadBalancing
