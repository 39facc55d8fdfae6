/*
 * Puts files on the disk and reads them back, turns list widgets into plain values a test can
 * compare, and drives a gatherer window with its picker. An answer to the picker is queued before
 * the click that opens it, because the picker's own event loop is what runs the answer. The window
 * holds a plain pointer to the picker, so the picker is built first and, by the order of the
 * members, destroyed last.
 */
#include "GatherFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

namespace gathertest {

void Cria(const QString& caminho, const QByteArray& bytes, const QDateTime& hora) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot create " + caminho.toStdString());
    f.write(bytes);
    f.flush();  // closing must not write again after the time is set
    if (hora.isValid()) f.setFileTime(hora, QFileDevice::FileModificationTime);
    f.close();
}

// A missing file and an empty one both read as an empty array.
QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

QStringList Itens(const QListWidget* lista) {
    QStringList r;
    for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
    return r;
}

QString Marcas(const QListWidget* lista) {
    QString r;
    for (int i = 0; i < lista->count(); ++i) {
        const Qt::CheckState s = lista->item(i)->checkState();
        r += s == Qt::Checked ? QLatin1Char('v') : s == Qt::PartiallyChecked ? QLatin1Char('?') : QLatin1Char('-');
    }
    return r;
}

QString UltimoFiltro(const ui::ScriptedDialogs& d) {
    for (qsizetype i = d.shown().size() - 1; i >= 0; --i)
        if (d.shown()[i].kind != ui::ScriptedDialogs::Kind::Message) return d.shown()[i].filter;
    // Tells "no chooser was shown" from a chooser whose filter was empty.
    return QStringLiteral("<none>");
}

QString Em(const QString& pasta, const QString& nome) { return QDir::toNativeSeparators(pasta + QLatin1Char('/') + nome); }

Janela::Janela() {
    picker = std::make_unique<sorvanela::TFrDlgDiretorioAqui>();
    w = std::make_unique<sorvanela::TFrInicial>(picker.get());
}

void Janela::Responde(std::function<void(sorvanela::TFrDlgDiretorioAqui&)> f) {
    QTimer::singleShot(0, picker.get(), [this, f] {
        // Noted before f runs, since f may move the picker to another folder.
        pastaAoAbrir = picker->Diretorio();
        f(*picker);
    });
}

void Janela::RespondeOk(const QString& pasta) {
    Responde([pasta](sorvanela::TFrDlgDiretorioAqui& p) {
        if (!pasta.isEmpty()) p.MostraPasta(pasta);
        p.BitBtn1->click();
    });
}

void Janela::RespondeCancela() {
    Responde([](sorvanela::TFrDlgDiretorioAqui& p) { p.BitBtn2->click(); });
}

}  // namespace gathertest
