#pragma once

// The three views of the NF-e XML store, each as a versioned record that
// holds the view's SQL text. Opening the store rebuilds the texts, saves them
// in the program's tmp folder and creates or replaces a view that is missing
// or older than its record.

#include <QString>
#include <QStringList>

class TInfCmdSqlProcView2 {
public:
    TInfCmdSqlProcView2(const QString& versao, const QString& nome);

    void Limpa();
    void CriaListas();

    // The view's text, one line per entry, as the last build left it.
    QStringList Comandos;
    // The column-name lines while the text is built.
    QStringList Colunas;
    QString Versao;
    QString Nome;
    // "VERSAO_" + Nome: the key under which a store records the version of
    // the view it holds.
    QString ParametroVersao;
};

// One row per imported note: identification, emitter, recipient, ICMS totals,
// the view's version and the note's situation.
TInfCmdSqlProcView2& ViewNotasXml();
// The ICMS rows of the items.
TInfCmdSqlProcView2& ViewIcmsProdsXml();
// One row per item with its ICMS and IPI groups.
TInfCmdSqlProcView2& ViewProdsXml();

// Rebuild the text of their view's record and save it in the tmp folder of
// the program ("TextoViewNotasXml.txt", "TextoViewIcmsProdsXml.txt",
// "TextoViewProdsXml.txt").
void TextoViewNotasXml();
void TextoViewIcmsProdsXml();
void TextoViewProdsXml();
