#pragma once

#include <string>

// The setting "PlayerServices": where the cloud save and the real-name check find their peers.
struct ServiceSettings {
  // A build with the mediation module is meant for markets that ask for no real name.
  bool carriesMaxModule = true;

  std::string credentialKey;
  std::string defaultBucket, selvorBucket, hkBucket;
  std::string defaultKeyService, selvorKeyService, hkKeyService;
  std::string cnTimeService, hkTimeService, publicTimestamp;
  std::string storageEndpoint;  // "{region}" and "{bucket}" are filled in

  std::string checkAddress, queryAddress, testAddress;
  std::string testDeviceId;
  std::string webHost, globalWebHost, publisherWebHost;
  std::string taptapPackage, taptapClientID;
  // Whether the desktop reports the store's app, the package above, as installed: its stand-in then verifies players.
  bool storeAppInstalled = false;

  // Read on first use. The developer console may change it for the run.
  static ServiceSettings& Get();

  void JsonFields(auto& field) {
    field("carriesMaxModule", carriesMaxModule);
    field("credentialKey", credentialKey);
    field("defaultBucket", defaultBucket);
    field("selvorBucket", selvorBucket);
    field("hkBucket", hkBucket);
    field("defaultKeyService", defaultKeyService);
    field("selvorKeyService", selvorKeyService);
    field("hkKeyService", hkKeyService);
    field("cnTimeService", cnTimeService);
    field("hkTimeService", hkTimeService);
    field("publicTimestamp", publicTimestamp);
    field("storageEndpoint", storageEndpoint);
    field("checkAddress", checkAddress);
    field("queryAddress", queryAddress);
    field("testAddress", testAddress);
    field("testDeviceId", testDeviceId);
    field("webHost", webHost);
    field("globalWebHost", globalWebHost);
    field("publisherWebHost", publisherWebHost);
    field("taptapPackage", taptapPackage);
    field("taptapClientID", taptapClientID);
    field("storeAppInstalled", storeAppInstalled);
  }
};
