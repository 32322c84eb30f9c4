#include "platform/ui/TextLimit.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace ui
{

namespace
{

const QString limiterName = QStringLiteral("textLimiter");

// Watches one box. An edit is found by comparing the text with the text before it: the two
// share a start and an end, and what lies between is what the edit put in. The part of that
// which does not fit is taken out again, in the same undo step as the edit.
class TextLimiter : public QObject
{
public:
    TextLimiter(QPlainTextEdit *box, int limit) : QObject(box), m_box(box), m_limit(limit)
    {
        setObjectName(limiterName);
        connect(box, &QPlainTextEdit::textChanged, this, &TextLimiter::check);
        check();
    }

    int limit() const { return m_limit; }
    void setLimit(int limit)
    {
        m_limit = limit;
        check();
    }

private:
    void check()
    {
        if (m_busy)
            return;
        const QString now = m_box->toPlainText();
        if (now.size() > m_limit) {
            m_busy = true;
            takeOutExcess(now);
            m_busy = false;
        }
        m_before = m_box->toPlainText();
    }

    void takeOutExcess(const QString &now)
    {
        // The end the edit left alone lies after the cursor, which stands after what was put
        // in; the start is what comes before that.
        const int cursor = m_box->textCursor().position();
        int tail = 0;
        const int tailRoom = qMin(int(m_before.size()), int(now.size()) - cursor);
        while (tail < tailRoom &&
               now.at(now.size() - 1 - tail) == m_before.at(m_before.size() - 1 - tail))
            ++tail;
        int head = 0;
        const int headRoom = qMin(m_before.size(), now.size()) - tail;
        while (head < headRoom && now.at(head) == m_before.at(head))
            ++head;
        int keepUpTo = head + qMax(0, m_limit - head - tail); // end of the part that fits
        int cutUpTo = now.size() - tail;
        if (head + tail > m_limit) { // the text was already longer than a lowered limit
            keepUpTo = m_limit;
            cutUpTo = now.size();
        }
        if (keepUpTo > 0 && now.at(keepUpTo - 1).isHighSurrogate())
            --keepUpTo; // never half a character
        QTextCursor cut(m_box->document());
        cut.joinPreviousEditBlock();
        cut.setPosition(keepUpTo);
        cut.setPosition(cutUpTo, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        cut.endEditBlock();
    }

    QPlainTextEdit *m_box; // the box held to the limit
    int m_limit;           // the most characters it takes
    QString m_before;      // its text after the last edit
    bool m_busy = false;   // taking out an excess, which changes the text again
};

TextLimiter *limiterOf(const QPlainTextEdit *box)
{
    return static_cast<TextLimiter *>(
        box->findChild<QObject *>(limiterName, Qt::FindDirectChildrenOnly));
}

} // namespace

void limitText(QPlainTextEdit *box, int limit)
{
    if (TextLimiter *limiter = limiterOf(box))
        limiter->setLimit(limit);
    else
        new TextLimiter(box, limit);
}

int textLimit(const QPlainTextEdit *box)
{
    const TextLimiter *limiter = limiterOf(box);
    return limiter ? limiter->limit() : 0;
}

} // namespace ui
