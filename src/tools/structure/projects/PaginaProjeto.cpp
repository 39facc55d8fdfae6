/*
 * Builds the description of a project as one HTML page and saves it. Texto runs the section
 * writers in page order, and they append to the shared out_ while walking the register's tables.
 * Sections nest by cursor: the details of a database walk its tables, and each table writes the
 * fields and indexes of the row on which tbtabs stands. Links and anchors are written in different
 * methods and must keep the same names. ExportaPaginaProjeto asks for the file, has the whole text
 * built and then writes it. The cursors are left where the walks end.
 */
#include "tools/structure/projects/PaginaProjeto.h"

#include "common/Rotinasgerais.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"
#include "ui/Dialogs.h"


namespace pranchelo {

namespace {

// text(c): the column as the dataset gives it, with the three HTML
// characters as entities.
QString texto(desktop::Table& t, const char* coluna) {
    return Rotinasgerais::TextoHtml(t.FieldByName(QLatin1String(coluna)).AsString());
}
int codigo(desktop::Table& t, const char* coluna) { return t.FieldByName(QLatin1String(coluna)).AsInteger(); }

// Shared opening tag of the tables with a title row: structure, secondary indexes, associations,
// queries and reports.
const QString kTabela = QStringLiteral("<table width='100%' border bordercolor='red'>");

}  // namespace

// Fills an empty cell with a non-breaking space so that the browser still draws it. It escapes
// nothing: column values arrive already escaped by texto(). Unqualified calls inside the class
// reach this method, not the one of Rotinasgerais.
QString PaginaProjeto::TextoHtml(const QString& t) { return t.isEmpty() ? QStringLiteral("&nbsp;") : t; }

// Resolves a field code to "Tabela.Campo", for example "Clientes.Nome", escaped after joining. The
// search has to succeed before the names are read from buscas_; a code that is not found gives an
// empty text, which the caller shows as a blank cell.
QString PaginaProjeto::NomeTabelaCampo(int campo) {
    if (!buscas_.LocalizaCampo(campo)) return {};
    return Rotinasgerais::TextoHtml(buscas_.NomeTabela() + QLatin1Char('.') + buscas_.NomeCampo());
}

QString PaginaProjeto::Texto() {
    // Starting from an empty text lets the method run again on the same object without repeating
    // the page.
    out_.clear();
    EscreveCabecalhoHtml();
    EscreveDadosProjeto();
    EscreveListaBancosDados();
    EscreveDetalhesBancosDados();
    EscreveAssociacoes();
    EscreveConsultas();
    EscreveRelatorios();
    EscreveRodape();
    w(QStringLiteral("</body>"));
    return out_;
}

void PaginaProjeto::EscreveCabecalhoHtml() {
    l(QStringLiteral("<html>"));
    l(QStringLiteral("<head>"));
    l(QStringLiteral("<title>projeto de sistema</title>"));
    // The anchor 'inicio' is the target of the links under each table and of the one in the
    // footer.
    w(QStringLiteral("</head><body><a name='inicio'></a>"));
}

void PaginaProjeto::EscreveDadosProjeto() {
    desktop::Table& p = c_.tbproj;
    l(QStringLiteral("<p>Nome do Projeto: <b>") + texto(p, "Nome") + QStringLiteral("</b>"));
    l(QStringLiteral("<p>Data de Concepção: <b>") + texto(p, "DataConstituicao") + QStringLiteral("</b>"));
    // FindFirst already stands on the first record, hence the do loop: FindNext at the top would
    // skip it. Without records the heading is left out too. The other sections walk their sets in
    // the same way.
    if (c_.tbprinc.FindFirst()) {
        w(QStringLiteral("<dt>princípios básicos do sistema:"));
        do l(QStringLiteral("<dd>") + texto(c_.tbprinc, "Descricao") + QStringLiteral("</dd>"));
        while (c_.tbprinc.FindNext());
    }
    if (c_.tbcarac.FindFirst()) {
        w(QStringLiteral("<dt>Características do sistema:"));
        do l(QStringLiteral("<dd>") + texto(c_.tbcarac, "Descricao") + QStringLiteral("</dd>"));
        while (c_.tbcarac.FindNext());
    }
    // A link is written under the same condition as its section, which returns early on an empty
    // set, so it does not point to a missing anchor. Its name must match the anchor written there:
    // '#associacoes' here, name='associacoes' in EscreveAssociacoes.
    if (c_.tbassoc.RecordCount() > 0) l(QStringLiteral("<p><a href='#associacoes'>Campos Associados</a>"));
    if (c_.tbcons.RecordCount() > 0) l(QStringLiteral("<p><a href='#consultas'>Consultas</a>"));
    if (c_.tbrel.RecordCount() > 0) l(QStringLiteral("<p><a href='#relatorios'>Relatórios</a>"));
}

void PaginaProjeto::EscreveListaBancosDados() {
    desktop::Table& b = c_.tbbdados;
    if (!b.FindFirst()) return;
    l(QStringLiteral("<table width=\"100%\" border bordercolor=\"red\">"));
    struct Linha {
        const char* coluna;
        const char* rotulo;
    };
    // Rows that appear only when their column has content. The label is finished HTML, written
    // unescaped and read as Latin-1, so its text stays plain ASCII.
    static const Linha opcionais[] = {
        {"DiretorioRaiz", "<td>Diretorio Raiz</td>"},
        {"Diretorio", "<td>Subdiretorio<br>onde efetivamente<br>fica o B.Dados</td>"},
        {"NomeAlias", "<td>Nome do Alias</td>"},
        {"Finalidade", "<td>Finalidade</td>"},
        {"Objetivo", "<td>Objetivo</td>"},
    };
    do {
        l(QStringLiteral("<tr>"));
        l(QStringLiteral("<td>Nome do Banco de dados</td>"));
        l(QStringLiteral("<td><b>") + texto(b, "Nome") + QStringLiteral("</b></td>"));
        l(QStringLiteral("</tr>"));
        l(QStringLiteral("<tr>"));
        l(QStringLiteral("<td>Tipo de Banco de dados</td>"));
        l(QStringLiteral("<td><b>") + NomeTipoBancoDados(codigo(b, "Tipo")) + QStringLiteral("</b></td>"));
        l(QStringLiteral("</tr>"));
        for (const Linha& o : opcionais) {
            // The test uses the raw value, trimmed: a column holding just spaces leaves out its
            // whole row, label included.
            if (b.FieldByName(QLatin1String(o.coluna)).AsString().trimmed().isEmpty()) continue;
            l(QStringLiteral("<tr>"));
            l(QLatin1String(o.rotulo));
            l(QStringLiteral("<td><b>") + texto(b, o.coluna) + QStringLiteral("</b></td>"));
            l(QStringLiteral("</tr>"));
        }
        l(QStringLiteral("<tr>"));
        l(QStringLiteral("<td>Tabelas desse Banco</td>"));
        // The walk relies on tbtabs showing the tables of the database on which b stands, which is
        // why it is nested in the loop over b.
        if (c_.tbtabs.FindFirst()) {
            l(QStringLiteral("<td>"));
            do {
                const QString nome = texto(c_.tbtabs, "NomeTabela");
                // The target is "tab" plus the name: a table Clientes gives '#tabClientes'.
                // EscreveDetalhesTabelas builds its anchor from the same escaped text, so the two
                // agree even for names with special characters.
                l(QStringLiteral("<a href='#tab") + nome + QStringLiteral("'>") + nome + QStringLiteral("</a><br>"));
            } while (c_.tbtabs.FindNext());
            l(QStringLiteral("</td>"));
            l(QStringLiteral("</tr>"));
        } else {
            l(QStringLiteral("<td><b>sem tabelas</b></td>"));
            l(QStringLiteral("</tr>"));
        }
    } while (b.FindNext());
    w(QStringLiteral("</table>"));
}

// Goes over the databases twice: first one summary box for each, then the tables of each, so the
// boxes stand together ahead of the table details.
void PaginaProjeto::EscreveDetalhesBancosDados() {
    desktop::Table& b = c_.tbbdados;
    if (!b.FindFirst()) return;
    l(QStringLiteral("<p>detalhes dos Bancos de Dados do sistema"));
    do {
        l(QStringLiteral("<table width='100%' border>"));
        l(QStringLiteral("<tr>"));
        // The values are read anew for each database, as the array is built inside the loop.
        const std::pair<const char*, QString> linhas[] = {
            {"Banco de Dados: ", texto(b, "Nome")},
            {"Nome do Alias: ", texto(b, "NomeAlias")},
            {"Tipo de Banco de Dados: ", NomeTipoBancoDados(codigo(b, "Tipo"))},
            {"Diretorio: ", texto(b, "Diretorio")},
            {"Diretorio Raiz: ", texto(b, "DiretorioRaiz")},
            {"Finalidade: ", texto(b, "Finalidade")},
            {"Objetivo: ", texto(b, "Objetivo")},
        };
        bool primeira = true;
        for (const auto& [rotulo, valor] : linhas) {
            // The first row was opened before the array, so just the later ones close the previous
            // row and open their own; the last one is closed after the loop.
            if (!primeira) {
                l(QStringLiteral("</tr>"));
                l(QStringLiteral("<tr>"));
            }
            primeira = false;
            // Here an empty value keeps its row and shows a blank cell, unlike the list of
            // databases, which drops it.
            l(QStringLiteral("<td align='right' width='30%'>") + QString::fromUtf8(rotulo) +
              QStringLiteral("</td><td width='70%'><b>") + TextoHtml(valor) + QStringLiteral("</b></td>"));
        }
        l(QStringLiteral("</tr>"));
        l(QStringLiteral("</table>"));
    } while (b.FindNext());
    // The first walk ended on the last record, so this one starts again with FindFirst.
    // EscreveDetalhesTabelas reads the current row of tbbdados and must not move it.
    for (bool ok = b.FindFirst(); ok; ok = b.FindNext()) EscreveDetalhesTabelas();
}

void PaginaProjeto::EscreveDetalhesTabelas() {
    desktop::Table& b = c_.tbbdados;
    desktop::Table& t = c_.tbtabs;
    l(QStringLiteral("<hr><p>detalhes das tabelas do sistema"));
    // The heading is already written at this point, so a database without tables still shows up,
    // with "sem tabelas" below it.
    if (!t.FindFirst()) {
        l(QStringLiteral("<br>sem tabelas"));
        return;
    }
    do {
        l(QStringLiteral("<p><hr>"));
        l(QStringLiteral("<a name='tab") + texto(t, "NomeTabela") + QStringLiteral("'></a>"));
        l(QStringLiteral("<table width='100%'>"));
        // Two sources are mixed: name, purpose and objective come from the table row, the other
        // four values from its database row. The database's own Finalidade and Objetivo appear in
        // its summary box instead.
        const std::pair<const char*, QString> linhas[] = {
            {"Nome da Tabela", texto(t, "NomeTabela")},
            {"Nome do Banco de Dados", texto(b, "Nome")},
            {"Tipo de Banco de Dados", NomeTipoBancoDados(codigo(b, "Tipo"))},
            {"Diretorio Raiz", texto(b, "DiretorioRaiz")},
            {"Nome Alias", texto(b, "NomeAlias")},
            {"Finalidade", texto(t, "Finalidade")},
            {"Objetivo", texto(t, "Objetivo")},
        };
        for (const auto& [rotulo, valor] : linhas) {
            l(QStringLiteral("<tr>"));
            // These labels are read as Latin-1 and therefore hold plain ASCII; accented labels
            // elsewhere go through fromUtf8.
            l(QStringLiteral("<td width='30%' align='right'>") + QLatin1String(rotulo) + QStringLiteral("</td>"));
            l(QStringLiteral("<td width='70%'><b>") + TextoHtml(valor) + QStringLiteral("</b></td>"));
            l(QStringLiteral("</tr>"));
        }
        l(QStringLiteral("</table>"));
        // Both methods take the table from the current row of tbtabs, so they have to run before
        // FindNext moves it.
        EscreveEstruturaTabela();
        EscreveIndicesSecundarios();
        l(QStringLiteral("<a href='#inicio'>volta ao inicio</a>"));
    } while (t.FindNext());
}

void PaginaProjeto::EscreveEstruturaTabela() {
    desktop::Table& f = c_.tbcpos;
    // A table without fields gets no structure block, not even the title.
    if (!f.FindFirst()) return;
    l(kTabela);
    l(QStringLiteral("<tr><td colspan='10' align='center'><b>Estrutura</b></td></tr>"));
    l(QStringLiteral("<tr>"));
    // Ten headings for ten cells: name and type are written one by one below, and the remaining
    // eight come from the column list. A new column needs its heading at the same position, and
    // the colspan of the title row follows the count.
    for (const char* t : {"Nome do Campo", "tipo", "tamanho", "requerido", "chave pri.", "exibível", "Editável", "finalidade",
                          "objetivo", "obs"})
        l(QStringLiteral("<td>") + QString::fromUtf8(t) + QStringLiteral("</td>"));
    l(QStringLiteral("</tr>"));
    do {
        l(QStringLiteral("<tr>"));
        // The lookup goes by the field's Codigo and adds " (fk)" after the name, so a foreign key
        // ClienteId reads "ClienteId (fk)". The loop relies on the lookup leaving tbcpos on the
        // same record.
        const bool fk = buscas_.CampoEhChaveEstrangeira(codigo(f, "Codigo"));
        l(QStringLiteral("<td>") + TextoHtml(texto(f, "NomeCampo")) + (fk ? QStringLiteral(" (fk)</td>") : QStringLiteral("</td>")));
        // The stored type is a number and is shown by its name; an empty name would become a blank
        // cell.
        l(QStringLiteral("<td>") + TextoHtml(AnsiStringTipoCampo(codigo(f, "Tipo"))) + QStringLiteral("</td>"));
        for (const char* c : {"Tamanho", "Requerido", "ChavePrimaria", "Exibivel", "Editavel", "Finalidade", "Objetivo", "Obs"})
            l(QStringLiteral("<td>") + TextoHtml(texto(f, c)) + QStringLiteral("</td>"));
        l(QStringLiteral("</tr>"));
    } while (f.FindNext());
    l(QStringLiteral("</table>"));
}

void PaginaProjeto::EscreveIndicesSecundarios() {
    desktop::Table& x = c_.tbindsec;
    if (!x.FindFirst()) return;
    w(QStringLiteral("<p>Indices secundários desta tabela"));
    l(kTabela);
    l(QStringLiteral("<tr><td colspan='8' align='center'><b>Índices Secundários</b></td></tr>"));
    l(QStringLiteral("<tr>"));
    // Headings and the column list in the loop are paired by position, eight of each; changing one
    // means changing the other.
    for (const char* t : {"Nome do Índice", "Campos", "Ordem Desc", "Opcoes", "Expressão", "finalidade", "objetivo", "obs"})
        l(QStringLiteral("<td>") + QString::fromUtf8(t) + QStringLiteral("</td>"));
    l(QStringLiteral("</tr>"));
    do {
        l(QStringLiteral("<tr>"));
        for (const char* c : {"NomeIndice", "Campos", "Descendente", "Opcoes", "Expressao", "Finalidade", "Objetivo", "Obs"})
            l(QStringLiteral("<td>") + TextoHtml(texto(x, c)) + QStringLiteral("</td>"));
        l(QStringLiteral("</tr>"));
    } while (x.FindNext());
    l(QStringLiteral("</table>"));
}

void PaginaProjeto::EscreveAssociacoes() {
    desktop::Table& a = c_.tbassoc;
    if (!a.FindFirst()) return;
    // Target of the link "Campos Associados" near the top of the page.
    l(QStringLiteral("<p><a name='associacoes'></a>"));
    w(QStringLiteral("<hr>associação de campos"));
    l(kTabela);
    l(QStringLiteral("<tr><td colspan='8' align='center'><b>Associação de Campos</b></td></tr>"));
    l(QStringLiteral("<tr>"));
    for (const char* t : {"Campo Principal", "Campo Associado", "Tipo de Associação", "Integridade?", "finalidade", "objetivo",
                          "obs"})
        l(QStringLiteral("<td>") + QString::fromUtf8(t) + QStringLiteral("</td>"));
    l(QStringLiteral("</tr>"));
    do {
        l(QStringLiteral("<tr>"));
        // An association stores two field codes, shown as "Tabela.Campo". A code that no longer
        // finds its field leaves a blank cell, and the row is still written.
        l(QStringLiteral("<td>") + TextoHtml(NomeTabelaCampo(codigo(a, "CodigoCampo1"))) + QStringLiteral("</td>"));
        l(QStringLiteral("<td>") + TextoHtml(NomeTabelaCampo(codigo(a, "CodigoCampo2"))) + QStringLiteral("</td>"));
        l(QStringLiteral("<td>") + TextoHtml(NomeTipoAssociacao(codigo(a, "TipoAssociacao"))) + QStringLiteral("</td>"));
        // These four columns complete the seven headings, after the two fields and the type.
        for (const char* c : {"Integridade", "Finalidade", "Objetivo", "Obs"})
            l(QStringLiteral("<td>") + TextoHtml(texto(a, c)) + QStringLiteral("</td>"));
        l(QStringLiteral("</tr>"));
    } while (a.FindNext());
    l(QStringLiteral("</table>"));
}

void PaginaProjeto::EscreveConsultas() {
    desktop::Table& q = c_.tbcons;
    if (!q.FindFirst()) return;
    l(QStringLiteral("<p><a name='consultas'></a>"));
    w(QStringLiteral("<hr>consultas do projeto"));
    l(kTabela);
    l(QStringLiteral("<tr><td colspan='8' align='center'><b>Consultas do Sistema</b></td></tr>"));
    l(QStringLiteral("<tr>"));
    for (const char* t : {"nome da Consulta", "Comando SQL", "Uso", "finalidade", "objetivo", "obs"})
        l(QStringLiteral("<td>") + QString::fromUtf8(t) + QStringLiteral("</td>"));
    l(QStringLiteral("</tr>"));
    do {
        l(QStringLiteral("<tr>"));
        // The SQL text passes through texto() like the other columns, so a condition such as a < b
        // shows as text and does not open a tag.
        for (const char* c : {"NomeConsulta", "SQL", "Uso", "Finalidade", "Objetivo", "Obs"})
            l(QStringLiteral("<td>") + TextoHtml(texto(q, c)) + QStringLiteral("</td>"));
        l(QStringLiteral("</tr>"));
    } while (q.FindNext());
    l(QStringLiteral("</table>"));
}

void PaginaProjeto::EscreveRelatorios() {
    desktop::Table& r = c_.tbrel;
    if (!r.FindFirst()) return;
    l(QStringLiteral("<p><a name='relatorios'></a>"));
    w(QStringLiteral("<hr>Relatórios do projeto"));
    l(kTabela);
    l(QStringLiteral("<tr><td colspan='8' align='center'><b>Relatorios do Sistema</b></td></tr>"));
    l(QStringLiteral("<tr>"));
    for (const char* t : {"nome da Relatorio", "Tipo Origem", "Nome Origem", "finalidade", "objetivo", "obs"})
        l(QStringLiteral("<td>") + QString::fromUtf8(t) + QStringLiteral("</td>"));
    l(QStringLiteral("</tr>"));
    do {
        l(QStringLiteral("<tr>"));
        l(QStringLiteral("<td>") + TextoHtml(texto(r, "NomeRelatorio")) + QStringLiteral("</td>"));
        // OrigemDados is a code and is written as its name, which is why this cell stands outside
        // the column list; with the report's name and the four columns below it makes six, as many
        // as the headings.
        l(QStringLiteral("<td>") + TextoHtml(NomeTipoObjetoProjeto(codigo(r, "OrigemDados"))) + QStringLiteral("</td>"));
        for (const char* c : {"NomeOrigem", "Finalidade", "Objetivo", "Obs"})
            l(QStringLiteral("<td>") + TextoHtml(texto(r, c)) + QStringLiteral("</td>"));
        l(QStringLiteral("</tr>"));
    } while (r.FindNext());
    l(QStringLiteral("</table>"));
}

// Written on each page, even for a project without databases; the link leads back to the anchor of
// EscreveCabecalhoHtml.
void PaginaProjeto::EscreveRodape() {
    w(QStringLiteral("<p align='center'>Todo sonho é inspiração DIVINA"));
    w(QStringLiteral("<p align='center'><a href='#inicio'>Topo da Página</a>"));
}

bool ExportaPaginaProjeto::Executa(ConjuntosProjeto& c, TDMBuscas& buscas) {
    // The program folder is the starting point as long as no folder has been set.
    if (PastaInicial.isEmpty()) PastaInicial = Rotinasgerais::DiretorioAplicacao();
    const QString arquivo = ui::dialogs().SaveFile(
        QString(), PastaInicial, UltimoArquivo,
        QStringLiteral("arquivos html (*.html *.htm *.php);;todos os arquivos (*.*)"), QStringLiteral("html"));
    if (arquivo.isEmpty()) return false;
    if (!PodeGravarArquivo(arquivo, arquivo)) return false;
    // Kept as soon as the name is accepted and before writing, so the next dialog proposes it even
    // when the writing fails.
    UltimoArquivo = arquivo;
    PaginaProjeto pagina(c, buscas);
    // The page is complete in memory before the file is written, so an error while reading the
    // register leaves the chosen file as it was. Such an error is outside the try and goes to the
    // caller; a writing error is shown here and gives false.
    const QString texto = pagina.Texto();
    try {
        Rotinasgerais::GravaTextoInteiro(arquivo, texto);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return false;
    }
    // The page is saved by now, so the answer decides just whether it is opened; the result is
    // true either way.
    if (Rotinasgerais::Pergunta(QStringLiteral("Operação concluida. Quer ver o resultado"))) Rotinasgerais::AbreArquivo(arquivo);
    return true;
}

}  // namespace pranchelo
