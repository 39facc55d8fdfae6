/*
 * Turns the register rows of the current project's databases of Tipo 0 into Paradox table files.
 * Control runs in two nested walks: the outer one moves tbbdados, the inner one moves tbtabs, and
 * the fields and indexes are read from tbcpos and tbindsec for the table on which tbtabs stands.
 * Folder and alias come from the current tbbdados row, so the inner walk needs that row to stay
 * put. Edits still open are posted before a walk starts, and the cursors are not put back
 * afterwards.
 */
#include "tools/structure/projects/CriaTabelasProjeto.h"

#include "common/Rotinasgerais.h"
#include "desktop/Aliases.h"
#include "tools/structure/projects/TabelasProjetos.h"
#include "tools/structure/shell/IniArquivos.h"
#include "ui/Dialogs.h"

#include <vector>

namespace pranchelo {

namespace {
QString texto(desktop::Table& t, const char* coluna) { return t.FieldByName(QLatin1String(coluna)).AsString(); }
}  // namespace

// The two columns are joined with a backslash and then turned to forward slashes as a whole:
// "C:\dados" and "vendas" give "C:/dados/vendas".
QString CriaTabelasProjeto::PastaBanco() const {
    QString pasta = texto(c_.tbbdados, "DiretorioRaiz") + QLatin1Char('\\') + texto(c_.tbbdados, "Diretorio");
    pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return pasta;
}

// A null IniArquivos does not stop the creation: the alias then goes through Define instead of the
// settings section.
void CriaTabelasProjeto::AdicionaAliasParadox(const QString& alias, const QString& pasta) {
    if (IniArquivos)
        desktop::Aliases::Grava(*IniArquivos, kSecaoAliases, alias, pasta);
    else
        desktop::Aliases::Define(alias, pasta);
}

void CriaTabelasProjeto::CriaTabelasDoProjeto() {
    desktop::Table& b = c_.tbbdados;
    if (b.Editing()) b.Post();
    // Each database of kind 0 ends in its own closing message, so a project with two of them shows
    // two.
    for (bool ok = b.FindFirst(); ok; ok = b.FindNext())
        if (b.FieldByName(QStringLiteral("Tipo")).AsInteger() == 0) CriaTabelasParadox();
}

void CriaTabelasProjeto::CriaTabelasParadox() {
    desktop::Table& t = c_.tbtabs;
    desktop::Table& f = c_.tbcpos;
    desktop::Table& x = c_.tbindsec;
    for (desktop::Table* d : {&t, &f, &x})
        if (d->Editing()) d->Post();
    QStringList semCampos, mantidas;
    bool secundarios = false;
    for (bool ok = t.FindFirst(); ok; ok = t.FindNext()) {
        const QString nome = texto(t, "NomeTabela");
        // A table without fields would be an empty file: it is named at the
        // end and the others are made.
        if (f.IsEmpty()) {
            semCampos << nome;
            continue;
        }
        const QString pasta = PastaBanco();
        // Folder and alias come after the test for fields, so a database whose tables have none
        // gets neither from this run. A blank alias is not registered.
        if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
        const QString alias = texto(c_.tbbdados, "NomeAlias");
        if (!alias.trimmed().isEmpty()) AdicionaAliasParadox(alias, pasta);

        desktop::Table nova;
        nova.setTableName(pasta + QLatin1Char('/') + nome);
        std::vector<desktop::DefCampo> campos;
        QStringList chave;
        for (bool c = f.FindFirst(); c; c = f.FindNext()) {
            desktop::DefCampo d;
            d.Name = texto(f, "NomeCampo");
            d.DataType = f.FieldByName(QStringLiteral("Tipo")).AsInteger();
            d.Size = f.FieldByName(QStringLiteral("Tamanho")).AsInteger();
            d.Required = f.FieldByName(QStringLiteral("Requerido")).AsBoolean();
            campos.push_back(d);
            if (f.FieldByName(QStringLiteral("ChavePrimaria")).AsBoolean()) chave << d.Name;
        }
        std::vector<desktop::DefIndice> indices;
        if (!chave.isEmpty()) {
            // The primary index has no name and stands first in the list. Key fields keep the
            // order of the walk: Pedido and Item give "Pedido;Item". With no key field the list
            // stays empty, secondary indexes included.
            indices.push_back({QString(), chave.join(QLatin1Char(';')), desktop::ixPrimary | desktop::ixUnique, {}, {}});
            for (bool i = x.FindFirst(); i; i = x.FindNext()) {
                const QString nomeIndice = texto(x, "NomeIndice");
                if (nomeIndice.trimmed().isEmpty()) continue;
                const QString opcoes = texto(x, "Opcoes");
                int o = 0;
                // Opcoes is text, searched for these two option names; a text holding both gives
                // both bits.
                if (opcoes.contains(QStringLiteral("ixCaseInsensitive"))) o |= desktop::ixCaseInsensitive;
                if (opcoes.contains(QStringLiteral("ixDescending"))) o |= desktop::ixDescending;
                indices.push_back({nomeIndice, texto(x, "Campos"), o, {}, {}});
                secundarios = true;
            }
        }
        // A file that already holds records is replaced only when the
        // developer says so.
        if (nova.Exists()) {
            int registros = 0;
            {
                // The inner block ends the life of the old table object before the question is
                // asked and the file is replaced.
                desktop::Table velha;
                velha.setTableName(nova.FilePath());
                velha.Open();
                registros = velha.RecordCount();
            }
            // An existing file with 0 records is replaced without a question.
            if (registros > 0 &&
                !Rotinasgerais::Pergunta(QStringLiteral("a tabela ") + nova.FilePath() + QString::fromUtf8(" já existe com ") +
                                         QString::number(registros) + QStringLiteral(" registros. Substitui-a"))) {
                mantidas << nome;
                continue;
            }
        }
        // CreateTable works from these definitions, so they are set first.
        nova.FieldDefinitions() = campos;
        nova.IndexDefinitions() = indices;
        nova.CreateTable();
    }
    QString mensagem = QStringLiteral("operacao concluida");
    if (!semCampos.isEmpty())
        mensagem += QString::fromUtf8("\ntabelas sem campos, não criadas: ") + semCampos.join(QStringLiteral(", "));
    if (!mantidas.isEmpty())
        mensagem += QString::fromUtf8("\ntabelas mantidas como estavam: ") + mantidas.join(QStringLiteral(", "));
    if (secundarios)
        mensagem += QString::fromUtf8(
            "\nos índices secundários de cada tabela ficam no arquivo .indices ao lado dela, que só este programa lê");
    ui::ShowMessage(mensagem);
}

}  // namespace pranchelo
