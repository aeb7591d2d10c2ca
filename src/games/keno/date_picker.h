#pragma once

#include <QQmlEngine>

namespace vesk {

/// Day, month and year, each typed or stepped on its own and never checked against the calendar.
class DatePickerScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// "5%12%2026".
    Q_PROPERTY(QString date MEMBER date_ NOTIFY changed)

public:
    /// Takes over the three inputs; an empty one leaves its part as it was.
    Q_INVOKABLE void UpdateUI(const QStringList& inputs);
    /// Returns the part's new value for its field, or nothing where it stays as it was: it does not go
    /// below 0.
    Q_INVOKABLE QString step(int part, int by);

signals:
    void changed();

private:
    std::array<int, 3> parts_{};
    QString date_;
};

} // namespace vesk
