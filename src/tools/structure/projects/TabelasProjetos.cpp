/*
 * Describes the register's tables as data and creates on disk those that are absent. The
 * definitions are built once and shared by the lookup and by the creation loop.
 * GaranteRegistroProjetos is the entry point before any table is opened: it gets the folder
 * through PastaProjetos, which also sets up the alias, then makes the folder, then the tables,
 * each step relying on the one before.
 */
#include "tools/structure/projects/TabelasProjetos.h"

#include "common/Rotinasgerais.h"
#include "desktop/Aliases.h"
#include "desktop/Table.h"
#include "tools/structure/shell/IniArquivos.h"

#include <QDir>
#include <QFileInfo>

namespace pranchelo {

namespace {

using desktop::DefCampo;
using desktop::DefIndice;

// Every table starts with this column, and master-detail links use it as the master's side, so its
// name must not vary between tables.
DefCampo chave() { return DefCampo{QStringLiteral("Codigo"), desktop::kAutoInc, 0, false, 0}; }
DefCampo inteiro(const char* nome) { return DefCampo{QLatin1String(nome), desktop::kInteger, 0, false, 0}; }
DefCampo curto(const char* nome) { return DefCampo{QLatin1String(nome), desktop::kSmallint, 0, false, 0}; }
DefCampo texto(const char* nome, int tamanho) { return DefCampo{QLatin1String(nome), desktop::kString, tamanho, false, 0}; }
DefCampo logico(const char* nome) { return DefCampo{QLatin1String(nome), desktop::kBoolean, 0, false, 0}; }

// The index name is empty because a Paradox primary index has none; the secondary ones are opened
// by name.
DefIndice primario() { return DefIndice{QString(), QStringLiteral("Codigo"), desktop::ixPrimary | desktop::ixUnique, {}, {}}; }
// The options are 0, not unique, because many rows share one parent code, such as all the fields
// of one table.
DefIndice secundario(const char* nome, const char* campo) {
    return DefIndice{QLatin1String(nome), QLatin1String(campo), 0, {}, {}};
}

// Names 60 characters wide, descriptive texts 100, where the register's
// layout leaves the width open.
constexpr int kNome = 60, kTexto = 100;

// Column and index names are a contract with code that looks them up as strings, for instance
// setIndexName with "xCodigoTabela". A change here reaches only tables created afterwards, as
// existing ones are skipped.
std::vector<DefTabelaProjeto> monta() {
    std::vector<DefTabelaProjeto> t;
    t.push_back({QStringLiteral("projetos.DB"),
                 {chave(), texto("Nome", kNome), texto("Descricao", kTexto),
                  DefCampo{QStringLiteral("DataConstituicao"), desktop::kDate, 0, false, 0}},
                 {primario()}});
    // Two tables with the same layout, differing only in file name.
    for (const char* arquivo : {"proj_caracteristicas.db", "proj_principios.db"})
        t.push_back({QLatin1String(arquivo),
                     {chave(), inteiro("CodigoProjeto"), texto("Descricao", kTexto)},
                     {primario(), secundario("xCodigoProjeto", "CodigoProjeto")}});
    t.push_back({QStringLiteral("proj_BancoDeDados.DB"),
                 {chave(), inteiro("CodigoProjeto"), texto("Nome", kNome), inteiro("Tipo"), texto("Diretorio", kTexto),
                  texto("DiretorioRaiz", kTexto), texto("NomeAlias", kNome), texto("Finalidade", kTexto),
                  texto("Objetivo", kTexto)},
                 {primario(), secundario("xCodigoProjeto", "CodigoProjeto")}});
    t.push_back({QStringLiteral("tabelas.DB"),
                 {chave(), inteiro("CodigoBancoDeDados"), texto("NomeTabela", kNome), texto("Finalidade", kTexto),
                  texto("Objetivo", kTexto)},
                 {primario(), secundario("xBancoDados", "CodigoBancoDeDados")}});
    // TInfcampo reads and writes these columns by name, and the field picker copies most of them,
    // so a column renamed here must be renamed there too.
    t.push_back({QStringLiteral("campos.DB"),
                 {chave(), inteiro("CodigoTabela"), texto("LegendaCampo", kNome), texto("NomeCampo", kNome),
                  inteiro("Tipo"), inteiro("Tamanho"), logico("Requerido"), logico("ChavePrimaria"),
                  logico("Exibivel"), logico("Editavel"), texto("Finalidade", kTexto), texto("Objetivo", kTexto),
                  texto("Obs", kTexto)},
                 {primario(), secundario("xCodigoTabela", "CodigoTabela")}});
    t.push_back({QStringLiteral("indicesSecundarios.DB"),
                 {chave(), inteiro("CodigoTabela"), texto("NomeIndice", kNome), texto("Campos", kTexto),
                  texto("Descendente", kTexto), texto("Opcoes", kTexto), texto("Expressao", kTexto),
                  texto("Finalidade", kTexto), texto("Objetivo", kTexto), texto("Obs", kTexto)},
                 {primario(), secundario("xCodigoTabela", "CodigoTabela")}});
    // A row ties two fields by their codes; only the first has an index, so finding rows by
    // CodigoCampo2 has none to use.
    t.push_back({QStringLiteral("associacoes.DB"),
                 {chave(), inteiro("CodigoProjeto"), inteiro("CodigoCampo1"), inteiro("CodigoCampo2"),
                  curto("TipoAssociacao"), logico("Integridade"), texto("Finalidade", kTexto),
                  texto("Objetivo", kTexto), texto("Obs", kTexto)},
                 {primario(), secundario("xCodigoProjeto", "CodigoProjeto"), secundario("xCampo1", "CodigoCampo1")}});
    t.push_back({QStringLiteral("proj_Consultas.DB"),
                 {chave(), inteiro("CodigoProjeto"), texto("NomeConsulta", kNome),
                  DefCampo{QStringLiteral("SQL"), desktop::kMemo, 1, false, 0}, texto("Uso", kTexto),
                  texto("Finalidade", kTexto), texto("Objetivo", kTexto), texto("Obs", kTexto)},
                 {primario(), secundario("xCodigoProjeto", "CodigoProjeto")}});
    t.push_back({QStringLiteral("proj_Relatorios.DB"),
                 {chave(), inteiro("CodigoProjeto"), texto("NomeRelatorio", kNome), curto("OrigemDados"),
                  texto("NomeOrigem", kNome), texto("Finalidade", kTexto), texto("Objetivo", kTexto),
                  texto("Obs", kTexto)},
                 {primario(), secundario("xCodigoProjeto", "CodigoProjeto")}});
    return t;
}

}  // namespace

// Built on the first call and never changed, so references and the pointers TabelaProjeto returns
// stay valid until the program ends.
const std::vector<DefTabelaProjeto>& TabelasProjetos() {
    static const std::vector<DefTabelaProjeto> t = monta();
    return t;
}

// Case is ignored but the extension counts: "CAMPOS.db" finds campos.DB, "campos" gives null.
const DefTabelaProjeto* TabelaProjeto(const QString& arquivo) {
    for (const DefTabelaProjeto& d : TabelasProjetos())
        if (d.arquivo.compare(arquivo, Qt::CaseInsensitive) == 0) return &d;
    return nullptr;
}

// Three cases: the settings name a folder, the settings exist without one, or there is no settings
// object yet. The folder itself is not created here.
QString PastaProjetos() {
    const QString padrao = QDir(Rotinasgerais::DiretorioAplicacao()).filePath(QStringLiteral("PROJETOS"));
    if (IniArquivos) {
        const QString pasta = IniArquivos->ReadString(kSecaoAliases, kAliasPranchelo, QString());
        if (pasta.isEmpty()) {
            // The default is handed over with the settings, section and key, so that it is kept
            // there and not only in memory.
            desktop::Aliases::Grava(*IniArquivos, kSecaoAliases, kAliasPranchelo, padrao);
            return padrao;
        }
        // Done on each call, so the folder in the settings prevails over an alias defined earlier
        // with another one.
        desktop::Aliases::Define(kAliasPranchelo, pasta);
        return pasta;
    }
    // Without settings, an alias that is already defined wins over the default, which lets a
    // caller choose the folder beforehand.
    const QString pasta = desktop::Aliases::Pasta(kAliasPranchelo);
    if (!pasta.isEmpty()) return pasta;
    desktop::Aliases::Define(kAliasPranchelo, padrao);
    return padrao;
}

// Can be called before every use: when everything is in place it only checks.
QString GaranteRegistroProjetos() {
    const QString pasta = PastaProjetos();
    // mkpath also makes missing parent folders and succeeds when the folder is already there. The
    // exception comes before any table is touched.
    if (!QDir().mkpath(pasta))
        throw desktop::Erro(QStringLiteral("diretorio ") + pasta + QStringLiteral(" não pode ser criado"));
    for (const DefTabelaProjeto& d : TabelasProjetos()) {
        desktop::Table t;
        t.setDatabaseName(kAliasPranchelo);
        t.setTableName(d.arquivo);
        // Existing tables are passed over whatever their layout, which keeps their rows. If a
        // creation fails midway, the next call skips the tables already made and goes on with the
        // rest.
        if (t.Exists()) continue;
        t.FieldDefinitions() = d.campos;
        t.IndexDefinitions() = d.indices;
        t.CreateTable();
    }
    return pasta;
}

}  // namespace pranchelo
