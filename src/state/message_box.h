#pragma once

#include "engine/sequence.h"

#include <QObject>

namespace vesk {

/// Everything that the terminal tells the player in words: the short-lived message, the box that
/// announces a lost link, and the update pop-up.
class MessageBox : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool transaction MEMBER transaction_ NOTIFY changed)
    Q_PROPERTY(QString serverText READ serverText NOTIFY changed)
    Q_PROPERTY(bool serverBoxCloses MEMBER serverBoxCloses NOTIFY changed)
    Q_PROPERTY(bool updateWanted READ updateWanted NOTIFY changed)

public:
    MessageBox();
    ~MessageBox() override;

    static MessageBox& instance();

    /// A message replaces the text of an open box, which still closes 2 s after it first appeared.
    static void Show(const std::string& message);
    /// The same, with the look of a receipt.
    static void ShowTransactionMsg(const std::string& message);
    /// Also keeps the message as the last error text.
    static void ShowError(const std::string& message);
    /// Stays until the terminal ends, unless `serverBoxCloses`.
    static void ShowServerBox(const std::string& message);
    /// The update pop-up.
    static void MsgPopup();

    bool isOpen() const { return open_; }
    QString text() const { return text_; }
    QString serverText() const { return serverText_; }
    bool updateWanted() const { return updateWanted_; }

    Q_INVOKABLE void CloseButtonClick();
    Q_INVOKABLE void CloseServerPopUp();
    Q_INVOKABLE void OpenUrl() const;
    Q_INVOKABLE void closeUpdate();
    Q_INVOKABLE void CloseAndQuit() const;

    /// Set by a screen from which a lost link may lead back to the login.
    bool serverBoxCloses = false;

signals:
    void changed();
    void serverBoxClosed();

private:
    void show(const std::string& message, bool transaction);

    bool open_ = false;
    bool transaction_ = false;
    bool updateWanted_ = false;
    QString text_;
    QString serverText_;
    engine::Sequence life_;
};

} // namespace vesk
