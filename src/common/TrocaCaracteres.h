#pragma once

// Texts of a taxpayer's file that the store's code page (Windows-1252)
// cannot hold. The file is never refused for them and no line is lost: each
// such character is stored as "?", and the import's summary names, for each
// place (a line, a note), the field and the characters replaced.

#include <QList>
#include <QString>
#include <QStringList>

namespace Rotinasgerais {

class TrocasCaracteres {
public:
    // The text as the store will hold it. When it had characters the code
    // page lacks, the change is noted under `onde` ("linha 12", "nota 431")
    // and `campo` (the field's caption or column name).
    QString Troca(const QString& texto, const QString& onde, const QString& campo);

    bool Vazio() const { return trocas_.isEmpty(); }
    // One line a place and field, in the order met:
    // linha 12, campo DESCRICAO: "Ω", "≥" gravados como "?"
    QStringList Avisos() const;
    // The lines of Avisos after a heading naming the file, or empty.
    QStringList AvisosDoArquivo(const QString& arquivo) const;
    void Limpa() { trocas_.clear(); }

    struct Troca_ {
        QString onde;
        QString campo;
        QString caracteres;  // each once, in the order met
    };
    const QList<Troca_>& Trocas() const { return trocas_; }

private:
    QList<Troca_> trocas_;
};

}  // namespace Rotinasgerais
