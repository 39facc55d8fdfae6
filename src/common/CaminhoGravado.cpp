/*
 * Rebuilds a path stored with "?" by walking down from the deepest folder that is certain, keeping
 * at each level the paths that may still match. Localiza splits the path, takes names from
 * Entradas, filters them with NomeCasaComGravado and lets confirma choose among the files left.
 * Listings stay in entradas_ as long as the object lives, so a later change in a folder goes
 * unseen.
 */
#include "common/CaminhoGravado.h"

#include "common/Geralbrevanton_4.h"

#include <QDir>
#include <QFileInfo>

bool NomeCasaComGravado(const QString& disco, const QString& gravado) {
    qsizetype i = 0;
    for (const QChar g : gravado) {
        if (i >= disco.size()) return false;
        if (g == QLatin1Char('?')) {
            // A pair takes two units: for "a?" against "a" plus a pair, i goes from 1 to 3, the
            // full size. A lone surrogate counts as one.
            i += disco.at(i).isHighSurrogate() && i + 1 < disco.size() && disco.at(i + 1).isLowSurrogate() ? 2 : 1;
        } else {
            if (disco.at(i) != g) return false;
            ++i;
        }
    }
    return i == disco.size();
}

namespace {

QString Junta(const QString& pasta, const QString& nome) {
    return pasta.endsWith(QLatin1Char('/')) ? pasta + nome : pasta + QLatin1Char('/') + nome;
}

}  // namespace

// The reference points into entradas_, so use it up before the next call, whose insert may move
// it.
const QStringList& LocalizadorCaminhoGravado::Entradas(const QString& pasta) {
    auto it = entradas_.find(pasta);
    if (it == entradas_.end())
        it = entradas_.insert(
            pasta, QDir(pasta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name));
    return *it;
}

QString LocalizadorCaminhoGravado::Localiza(const QString& pasta, const QString& nome,
                                            const std::function<bool(const QString&)>& confirma) {
    const QString gravado = MontaCaminho(pasta, nome);
    // Without "?" confirma is not asked; being a file is enough.
    if (!gravado.contains(QLatin1Char('?'))) {
        const QString caminho = LocalizaCaminho(pasta, nome);
        return QFileInfo(caminho).isFile() ? caminho : QString();
    }
    const QString texto = QDir::fromNativeSeparators(QFileInfo(gravado).absoluteFilePath());
    // The folders above the first "?" stand as they were stored.
    const QString base = texto.left(texto.lastIndexOf(QLatin1Char('/'), texto.indexOf(QLatin1Char('?'))) + 1);
    // "/a/b/c?/d.xml" gives base "/a/b/" and the parts "c?" and "d.xml".
    const QStringList partes = texto.mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList candidatos{base};
    for (qsizetype j = 0; j < partes.size() && !candidatos.isEmpty(); ++j) {
        const QString& parte = partes[j];
        const bool ultima = j == partes.size() - 1;
        QStringList proximos;
        for (const QString& c : std::as_const(candidatos)) {
            QStringList nomes;
            if (!parte.contains(QLatin1Char('?'))) {
                nomes << parte;
            } else {
                for (const QString& e : Entradas(c))
                    if (NomeCasaComGravado(e, parte)) nomes << e;
            }
            for (const QString& n : std::as_const(nomes)) {
                const QString caminho = Junta(c, n);
                const QFileInfo info(caminho);
                // Drops names that don't exist or are of the wrong kind, including parts taken
                // unlisted above.
                if (ultima ? info.isFile() : info.isDir()) proximos << caminho;
            }
        }
        candidatos = proximos;
    }
    for (const QString& c : std::as_const(candidatos))
        if (confirma(c)) return QDir::toNativeSeparators(c);
    return QString();
}
