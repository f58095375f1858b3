#pragma once

#include <string>
#include <vector>

#include "engine/system/Service.h"

namespace lumo {

/// Opens pages in the system's browser, as a Service. When nobody sits in front of the run, it only takes note.
class Browser {
 public:
  /// Refuses anything but an http or https address. Returns whether it was handed over.
  bool Open(const std::string& url);

  /// Opens a page that is shipped in an asset package, by way of a copy in the data folder.
  bool OpenShipped(const std::string& assetPath);

  /// Opens a new message in the mail program.
  bool ComposeMail(const std::string& recipient, const std::string& subject, const std::string& body);

  /// All addresses handed over in this run.
  const std::vector<std::string>& Opened() const { return opened; }

 private:
  bool Launch(std::string url);

  std::vector<std::string> opened;
};

}  // namespace lumo
