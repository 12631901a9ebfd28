#pragma once

namespace tarsel {

class Ads;

/// Wires the buttons of the hosted episode's pages to the shell.
class BindingPass {
public:
    explicit BindingPass(Ads& ads) : ads_(ads) {}

    /// Arms whichever of the known buttons the page on show has. Running it again changes nothing.
    void ListenerFun();

private:
    /// The play page's next button: another game in the same visit.
    void nxtpage();
    /// The title page's continue button.
    void loadbtn_fun();

    Ads& ads_;
};

}  // namespace tarsel
