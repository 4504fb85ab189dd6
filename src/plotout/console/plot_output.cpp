/*
 * Manages the file that a plot device writes to, keeping the device's output pointer in step with
 * it: the pointer is set once the file exists and cleared whenever it is closed or deleted.
 */
#include "plotout/console/plot_output.h"

#include "foundation/support/video/display.h"
#include "messages/plotting.h"

namespace quastell::plotout {

bool PlotOutput::open_out_file(std::string_view name) {
    delete_output();
    file_ = OutputFile::create(name, FileMode::binary);
    if (!file_) {
        VDSPSTR("\r\n %s: %s.", dialogs_.msg_get(msg::cannot_create), name);
        return false;
    }
    device_.output = &*file_;
    return true;
}

bool PlotOutput::close_out_file() {
    // A failed close discards the file, so no incomplete plot is left behind. With no file open,
    // closing succeeds.
    if (file_ && !file_->close()) {
        delete_output();
        return false;
    }
    forget_file();
    return true;
}

void PlotOutput::delete_output() {
    if (file_)
        file_->discard();
    forget_file();
}

void PlotOutput::forget_file() {
    // The device points into file_, so its pointer is cleared before the file goes.
    device_.output = nullptr;
    file_.reset();
}

} // namespace quastell::plotout
