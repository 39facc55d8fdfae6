// The data module's queries over the numbered NCM structure: the four
// levels with their upper levels (joined LEFT OUTER, so a row whose upper
// level is gone is still listed with empty columns), the unified table, the
// tests that guard deletions and the descriptions of a parsed code.

#include "tools/ncm/Dmoddb.h"

#include "common/EsperaGravacao.h"
#include "common/NcmLeitorArquivos.h"
#include "common/QueryPool.h"
#include "fb/BoundCommand.h"
#include "common/Rotinasgerais.h"
#include "tools/ncm/InfNcmCodigo.h"
#include "tools/ncm/Libncm_geral.h"

namespace zelmonte {

namespace {

using consulta::InteiroSql;
using consulta::OperacaoM;

// The default order line for an empty order text.
QString Ordem(const QString& padrao) { return QStringLiteral("ORDER BY ") + padrao; }

// The codes of a position's items: p * 10,000 to p * 10,000 + 9,999.
QString FaixaDaPosicao(const QString& posicao) {
    // Position "0101" is read as 101 and gives BETWEEN 1010000 AND 1019999, which are the
    // eight-digit codes 01010000 to 01019999. The condition is written against the alias A, so a
    // statement that uses it must give the items table that name.
    const qint64 p = InteiroSql(posicao).toLongLong();
    return QStringLiteral("A.COD_NCM BETWEEN ") + QString::number(p * 10000) + QStringLiteral(" AND ") +
           QString::number(p * 10000 + 9999);
}

// A code column of the structure under the name given, as shown: at its
// code's width, the leading zeros back ("0101", "01").
QString Mostrado(const char* coluna, int digitos, const char* nome) {
    // The name is appended as it stands, so a caller puts the comma of the select list inside it
    // ("CAPITULO_INI,") and leaves it off for the last column before FROM.
    return CodigoNcmSql(QString::fromLatin1(coluna), digitos) + QLatin1Char(' ') + QString::fromLatin1(nome);
}

// The three joins climb from an item under the alias A: B is its position, C the chapter of B, D
// the section of C. Their order matters, since each ON reads the alias joined before it, and the
// callers' select lists rely on these letters. An item whose position row is missing gets empty
// columns from B, C and D alike, because the chapter and the section are reached only through it.
const QStringList& JuncoesDoItem() {
    static const QStringList l{QStringLiteral("LEFT OUTER JOIN ") + TabPosicoes + QStringLiteral(" B"),
                               QStringLiteral("    ON ( B.CODIGO = A.COD_POSICAO )"),
                               QStringLiteral("LEFT OUTER JOIN ") + TabCapitulos + QStringLiteral(" C"),
                               QStringLiteral("    ON ( C.CODIGO = B.COD_CAPITULO )"),
                               QStringLiteral("LEFT OUTER JOIN ") + TabSecoes + QStringLiteral(" D"),
                               QStringLiteral("    ON ( D.CODIGO = C.COD_SECAO )")};
    return l;
}

}  // namespace

ui::DataSource* Tdmdb::AbreCadSecoes(const QString& ordem) {
    return Consulta(
        OperacaoM(QStringLiteral("Tdmdb::AbreCadSecoes: ")),
        [](QStringList& l) {
            // The section's own code goes out as the table holds it, while the two chapter bounds
            // pass through Mostrado, so that a bound kept as 1 is listed as "01", like the
            // chapters themselves.
            l << QStringLiteral("SELECT ") << QStringLiteral("A.CODIGO,") << QStringLiteral("A.ABREVIADO,")
              << QStringLiteral("A.DESCRICAO,") << Mostrado("A.CAPITULO_INI", DigitosCapitulo, "CAPITULO_INI,")
              << Mostrado("A.CAPITULO_FIM", DigitosCapitulo, "CAPITULO_FIM")
              << QStringLiteral("FROM ") + TabSecoes + QStringLiteral(" A");
        },
        ordem, Ordem(QStringLiteral("CODIGO")));
}

// A blank section lists the chapters of all sections; otherwise only those whose COD_SECAO equals
// it. The section's short name and description come from the join under names of their own, since
// DESCRICAO is already the chapter's.
ui::DataSource* Tdmdb::AbreCadCapitulos(const QString& secao, const QString& ordem) {
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina Tdmdb::AbreCadCapitulos: ")),
        [secao](QStringList& l) {
            l << QStringLiteral("SELECT ") << Mostrado("A.CODIGO", DigitosCapitulo, "CODIGO,") << QStringLiteral("A.COD_SECAO,")
              << QStringLiteral("A.DESCRICAO,") << QStringLiteral("B.ABREVIADO SECAO,")
              << QStringLiteral("B.DESCRICAO DESCRICAO_SECAO") << QStringLiteral("FROM ") + TabCapitulos + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + TabSecoes + QStringLiteral(" B")
              << QStringLiteral("    ON ( B.CODIGO = A.COD_SECAO )");
            // The section is joined into the statement's text instead of being bound, so it goes
            // through InteiroSql first. The trimmed test comes before that, so that a text of
            // spaces alone counts as no filter.
            if (!Rotinasgerais::Trim(secao).isEmpty())
                l << QStringLiteral("WHERE ( ") << QStringLiteral("    ( A.COD_SECAO = ") + InteiroSql(secao) + QStringLiteral(" )")
                  << QStringLiteral(" ) ");
        },
        ordem, Ordem(QStringLiteral("A.CODIGO")));
}

// The section is reached through the chapter's row, as a position holds only COD_CAPITULO. If the
// chapter's row is gone, the section columns are therefore empty too, even when the section itself
// still exists.
ui::DataSource* Tdmdb::AbreCadPosicoes(const QString& capitulo, const QString& ordem) {
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina Tdmdb::AbreCadCapitulos: ")),
        [capitulo](QStringList& l) {
            l << QStringLiteral("SELECT ") << Mostrado("A.CODIGO", DigitosPosicao, "CODIGO,")
              << Mostrado("A.COD_CAPITULO", DigitosCapitulo, "COD_CAPITULO,")
              << QStringLiteral("A.DESCRICAO,") << QStringLiteral("B.DESCRICAO DESCRICAO_CAPITULO,")
              << QStringLiteral("C.ABREVIADO SECAO,") << QStringLiteral("C.DESCRICAO DESCRICAO_SECAO")
              << QStringLiteral("FROM ") + TabPosicoes + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + TabCapitulos + QStringLiteral(" B")
              << QStringLiteral("    ON ( B.CODIGO = A.COD_CAPITULO )")
              << QStringLiteral("LEFT OUTER JOIN ") + TabSecoes + QStringLiteral(" C")
              << QStringLiteral("    ON ( C.CODIGO = B.COD_SECAO )");
            // The test is on the position's own COD_CAPITULO, not on B.CODIGO. A condition on B
            // would discard the rows for which the outer join found no chapter, and those
            // positions would vanish from the filtered list.
            if (!Rotinasgerais::Trim(capitulo).isEmpty())
                l << QStringLiteral("WHERE ( ")
                  << QStringLiteral("    ( A.COD_CAPITULO = ") + InteiroSql(capitulo) + QStringLiteral(" )")
                  << QStringLiteral(" ) ");
        },
        ordem, Ordem(QStringLiteral("A.CODIGO")));
}

ui::DataSource* Tdmdb::AbreCadItemsNCM(const QString& posicao, const QString& ordem) {
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina Tdmdb::AbreCadItemsNCM: ")),
        [posicao](QStringList& l) {
            l << QStringLiteral("SELECT ") << CodigoNcmSql(QStringLiteral("A.COD_NCM")) + QStringLiteral(" COD_NCM,")
              << QStringLiteral("A.DESCRICAO,")
              << QStringLiteral("B.DESCRICAO DESCRICAO_POSICAO,") << QStringLiteral("C.DESCRICAO DESCRICAO_CAPITULO,")
              << QStringLiteral("D.DESCRICAO DESCRICAO_SECAO,") << QStringLiteral("D.ABREVIADO ABREV_SECAO,")
              << QStringLiteral("C.COD_SECAO,") << QStringLiteral("A.CODIGO,")
              << Mostrado("A.COD_POSICAO", DigitosPosicao, "COD_POSICAO,")
              << Mostrado("B.COD_CAPITULO", DigitosCapitulo, "COD_CAPITULO,") << QStringLiteral("C.COD_SECAO")
              << QStringLiteral("FROM ") + TabItensNcm + QStringLiteral(" A") << JuncoesDoItem();
            // The items are chosen by the range of their own codes, not by COD_POSICAO. An item
            // with code 1012100 is thus listed under position 101 even while its COD_POSICAO is
            // still 0, the value the adaptation fills in; its upper columns, joined through
            // COD_POSICAO, stay empty until AtualizaCodPosicao sets the link.
            if (!Rotinasgerais::Trim(posicao).isEmpty())
                l << QStringLiteral("WHERE ( ") << QStringLiteral("    ( ") + FaixaDaPosicao(posicao) + QStringLiteral(" )")
                  << QStringLiteral(" ) ");
        },
        ordem, Ordem(QStringLiteral("A.CODIGO")));
}

ui::DataSource* Tdmdb::AbreCadItemsNCMTodos(const FiltroItensNcm& filtro, const QString& ordem) {
    // These two flags are worked out once and copied into both lambdas below, the one that writes
    // the statement and the one that binds its values. The two must agree: a parameter exists in
    // the text only when its flag is true, and only then may it be given a value.
    const bool porCodigo = !filtro.codigo.isEmpty();
    const bool porDescricao = !filtro.descricao.isEmpty();
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina Tdmdb::AbreCadItemsNCMTodos: ")),
        [porCodigo, porDescricao](QStringList& l) {
            l << QStringLiteral("SELECT ") << QStringLiteral("A.CODIGO,")
              << CodigoNcmSql(QStringLiteral("A.COD_NCM")) + QStringLiteral(" COD_NCM,")
              << Mostrado("A.COD_POSICAO", DigitosPosicao, "COD_POSICAO,") << QStringLiteral("A.DESCRICAO,")
              << Mostrado("B.COD_CAPITULO", DigitosCapitulo, "COD_CAPITULO,")
              << QStringLiteral("B.DESCRICAO DESCR_POSICOES,") << QStringLiteral("C.COD_SECAO,")
              << QStringLiteral("C.DESCRICAO DESCR_CAPITULOS,") << QStringLiteral("D.ABREVIADO,")
              << Mostrado("D.CAPITULO_INI", DigitosCapitulo, "CAPITULO_INI,")
              << Mostrado("D.CAPITULO_FIM", DigitosCapitulo, "CAPITULO_FIM,")
              << QStringLiteral("D.DESCRICAO DESCR_SECOES") << QStringLiteral("FROM ") + TabItensNcm + QStringLiteral(" A")
              << JuncoesDoItem();
            QString condicao;
            // The code is compared in its shown form, leading zeros included, so a filter "01"
            // from the start finds 01012100, which as a number begins with 10. The CAST gives the
            // parameter a length of its own, leaving room for the percent signs around the typed
            // text.
            if (porCodigo)
                condicao = QStringLiteral("WHERE ( ") + CodigoNcmSql(QStringLiteral("A.COD_NCM")) +
                            QStringLiteral(" LIKE CAST(:FILTRO_CODIGO AS VARCHAR(1000)) )");
            // With the description alone this opens the WHERE; after a code filter it continues
            // with AND, so an item must then meet both conditions.
            if (porDescricao)
                condicao += (condicao.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) +
                            QStringLiteral("( A.DESCRICAO LIKE CAST(:FILTRO_DESCRICAO AS VARCHAR(8000)) )");
            if (!condicao.isEmpty()) l << condicao;
        },
        [filtro, porCodigo, porDescricao](fb::Query& q) {
            // With doInicio the text must open the value: "0101" becomes "0101%". Without it the
            // text may stand anywhere: "%0101%".
            const auto padrao = [](const QString& texto, bool doInicio) {
                return (doInicio ? QString() : QStringLiteral("%")) + texto + QStringLiteral("%");
            };
            if (porCodigo) q.ParamByName(QStringLiteral("FILTRO_CODIGO")).setAsString(padrao(filtro.codigo, filtro.codigoDoInicio));
            if (porDescricao)
                q.ParamByName(QStringLiteral("FILTRO_DESCRICAO"))
                    .setAsString(padrao(filtro.descricao, filtro.descricaoDoInicio));
        },
        ordem, Ordem(QStringLiteral("A.COD_NCM")));
}

// The whole structure in one flat list, a line per item with its upper levels beside it and no
// filter. The default order is on A.COD_NCM, the stored number, which sorts as the zero-filled
// text does while sparing the server a sort on an expression.
ui::DataSource* Tdmdb::CsNCMEstruturado(const QString& ordem) {
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina Tdmdb::CsNCMEstruturado: ")),
        [](QStringList& l) {
            l << QStringLiteral("SELECT ") << QStringLiteral("A.CODIGO COD_REGISTRO,")
              << CodigoNcmSql(QStringLiteral("A.COD_NCM")) + QStringLiteral(" COD_NCM,")
              << QStringLiteral("A.DESCRICAO DESCRICAO_ITEM,") << QStringLiteral("D.DESCRICAO DESCRICAO_SECAO,")
              << QStringLiteral("C.DESCRICAO DESCRICAO_CAPITULO,") << QStringLiteral("B.DESCRICAO DESCRICAO_POSICAO,")
              << QStringLiteral("D.ABREVIADO,") << Mostrado("D.CAPITULO_INI", DigitosCapitulo, "CAPITULO_INI,")
              << Mostrado("D.CAPITULO_FIM", DigitosCapitulo, "CAPITULO_FIM,")
              << Mostrado("A.COD_POSICAO", DigitosPosicao, "COD_POSICAO,")
              << Mostrado("B.COD_CAPITULO", DigitosCapitulo, "COD_CAPITULO,") << QStringLiteral("C.COD_SECAO")
              << QStringLiteral("FROM ") + TabItensNcm + QStringLiteral(" A") << JuncoesDoItem();
        },
        ordem, Ordem(QStringLiteral("A.COD_NCM")));
}

// The unified table stands alone, without upper levels to join. ImportaNcmUnificado hands out
// CODIGO in rising order as it reads its file, so the default order gives an imported table back
// in the order of that file.
ui::DataSource* Tdmdb::AbreCadNcmUnificado(const QString& ordem) {
    return Consulta(
        OperacaoM(QStringLiteral("erro rotina Tdmdb::CsNCMEstruturado: ")),
        [](QStringList& l) {
            l << QStringLiteral("SELECT ") << QStringLiteral("A.CODIGO,")
              << CodigoNcmSql(QStringLiteral("A.COD_NCM")) + QStringLiteral(" COD_NCM,")
              << QStringLiteral("A.DESCRICAO") << QStringLiteral("FROM ") + TabNcmUnificado + QStringLiteral(" A");
        },
        ordem, Ordem(QStringLiteral("A.CODIGO")));
}

bool Tdmdb::SecaoTemCapitulos(const QString& secao) {
    return Existe(OperacaoM(QStringLiteral("erro rotina Tdmdb::SecaoTemCapitulos: ")), [secao](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + TabCapitulos << QStringLiteral("WHERE COD_SECAO = ") + InteiroSql(secao);
    });
}

bool Tdmdb::CapituloTemPosicao(const QString& capitulo) {
    return Existe(OperacaoM(QStringLiteral("erro rotina Tdmdb::CapituloTemPosicao: ")), [capitulo](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + TabPosicoes
          << QStringLiteral("WHERE COD_CAPITULO = ") + InteiroSql(capitulo);
    });
}

// An item holds its position in either of two ways: by its link (COD_POSICAO) or by its code
// falling in the position's range. Both are needed, as an item with code 1012100 and COD_POSICAO 0
// would be missed by the link alone, and an item linked to 101 with a code outside the range would
// be missed by the range alone.
bool Tdmdb::PosicaoTemItens(const QString& posicao) {
    return Existe(OperacaoM(QStringLiteral("erro rotina Tdmdb::PosicaoTemItens: ")), [posicao](QStringList& l) {
        l << QStringLiteral("SELECT A.CODIGO FROM ") + TabItensNcm + QStringLiteral(" A")
          << QStringLiteral("WHERE ( A.COD_POSICAO = ") + InteiroSql(posicao) + QStringLiteral(" ) OR ( ") +
                 FaixaDaPosicao(posicao) + QStringLiteral(" )");
    });
}

namespace {

// The table and the column are joined into the text as given, so they must be names fixed in the
// code, as in the three callers below; only the level's code comes from outside, and it passes
// through InteiroSql. The result stays 0 if the reading lambda is not run.
int Conta(Tdmdb& m, const QString& prefixo, const QString& tabela, const QString& coluna, const QString& codigo) {
    int n = 0;
    m.Leitura(
        OperacaoM(prefixo),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT COUNT(*) FROM ") + tabela
              << QStringLiteral("WHERE ") + coluna + QStringLiteral(" = ") + InteiroSql(codigo);
        },
        [&n](fb::Query& q) { n = int(q.Fields(0).AsInteger()); });
    return n;
}

}  // namespace

int Tdmdb::ContaCapitulos(const QString& secao) {
    return Conta(*this, QStringLiteral("erro rotina Tdmdb::ContaCapitulos: "), TabCapitulos, QStringLiteral("COD_SECAO"),
                 secao);
}

int Tdmdb::ContaPosicoes(const QString& capitulo) {
    return Conta(*this, QStringLiteral("erro rotina Tdmdb::ContaPosicoes: "), TabPosicoes,
                 QStringLiteral("COD_CAPITULO"), capitulo);
}

// Counts by the link alone, so it can give 0 for a position that PosicaoTemItens still reports as
// having items, when these fall in its range but are not linked to it yet.
int Tdmdb::ContaItensLigados(const QString& posicao) {
    return Conta(*this, QStringLiteral("erro rotina Tdmdb::ContaItensLigados: "), TabItensNcm,
                 QStringLiteral("COD_POSICAO"), posicao);
}

// In these four methods 0 means that nothing stands in the way of the deletion and 1 that the next
// level down still has rows. The item is the lowest level, with nothing beneath it, so its answer
// is 0 whatever the code.
int Tdmdb::MotivoNaoExcluirSecao(const QString& secao) { return SecaoTemCapitulos(secao) ? 1 : 0; }
int Tdmdb::MotivoNaoExcluirCapitulo(const QString& capitulo) { return CapituloTemPosicao(capitulo) ? 1 : 0; }
int Tdmdb::MotivoNaoExcluirPosicao(const QString& posicao) { return PosicaoTemItens(posicao) ? 1 : 0; }
int Tdmdb::MotivoNaoExcluirItemNcm(const QString&) { return 0; }

// Links to the position the items whose codes fall in its range: for "0101", those from 1010000 to
// 1019999 get COD_POSICAO 101. Items already linked are written again, and so count in the result;
// items linked to the position from outside the range are left as they are.
int Tdmdb::AtualizaCodPosicao(const QString& posicao) {
    const QString p = InteiroSql(posicao);
    // The lines are built before the try, so that the handler can hand the very statement that
    // failed to Falha.
    const QStringList linhas{QStringLiteral("UPDATE ") + TabItensNcm + QStringLiteral(" A"),
                             QStringLiteral("SET A.COD_POSICAO = ") + p,
                             QStringLiteral("WHERE ( ") + FaixaDaPosicao(posicao) + QStringLiteral(" )")};
    int n = 0;
    try {
        Unidade([&] { n = ComandoNaUnidade(linhas); });
    } catch (const std::exception& e) {
        Falha(QStringLiteral("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb: \n") + consulta::TextoDoErro(e), Trata::S,
              linhas);
    }
    return n;
}

void Tdmdb::PreencheObjInfNcm(TInfNcmCodigo& codigo) {
    // Without a chapter code nothing is touched: descriptions from an earlier call stay in the
    // object, since the clearing comes only after this test.
    if (codigo.CodCapitulo.isEmpty()) return;
    consulta::ParEmprestado par(pool().PegaQueryLivre());
    fb::Query& q = *par.q();
    // All five are emptied before the search because the loop below stops at the first level
    // without a code; otherwise the deeper levels would keep the descriptions of a previous code.
    codigo.DescCapitulo.clear();
    codigo.DescPosicao.clear();
    codigo.DescSubPosicao.clear();
    codigo.DescItem.clear();
    codigo.DescSubItem.clear();
    // The levels run from the chapter down, and the loop relies on that order. Each entry points
    // into the caller's object, so writing through desc fills it directly.
    const struct {
        const QString* cod;
        QString* desc;
        const char* naoLocalizado;
    } niveis[] = {
        {&codigo.CodCapitulo, &codigo.DescCapitulo, "Capitulo não localizado"},
        {&codigo.CodPosicao, &codigo.DescPosicao, "Posicao não localizado"},
        {&codigo.CodSubPosicao, &codigo.DescSubPosicao, "Sub Posicao não localizado"},
        {&codigo.CodItem, &codigo.DescItem, "Item não localizado"},
        {&codigo.CodSubItem, &codigo.DescSubItem, "Sub Item não localizado"},
    };
    try {
        // The query is borrowed from the pool and may come with the text and rows of another use,
        // so it is closed and emptied before the new statement is written.
        q.Close();
        q.SQL().clear();
        // CAD_NCM keys are texts ("01", "0101"): the level's code is bound
        // as the text it is.
        q.SQL() << QStringLiteral("SELECT ") << QStringLiteral("A.CODIGO, ") << QStringLiteral("A.DESCRICAO")
                << QStringLiteral("FROM CAD_NCM A") << QStringLiteral("WHERE A.CODIGO = :CODIGO");
        for (const auto& n : niveis) {
            // A code given only to some depth ends here: with chapter "01", position "0101" and no
            // subposition, two look-ups are made and the last three descriptions stay empty.
            if (n.cod->isEmpty()) break;
            q.Close();
            q.ParamByName(QStringLiteral("CODIGO")).setAsString(*n.cod);
            q.Open();
            // A level that isn't found gets its message as the description and the search goes on,
            // so a gap in the table at one level does not hide the levels below it.
            q.First();
            *n.desc = q.Eof() ? QString::fromUtf8(n.naoLocalizado) : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        }
    } catch (const std::exception& e) {
        // The statement's lines are copied out before the query is closed, for the failure's
        // report. Levels described before the error keep their descriptions; the others remain
        // empty.
        const QStringList linhas = std::as_const(q).SQL();
        q.Close();
        Falha(QStringLiteral("erro rotina Tdmdb::PreencheObjInfNcm: ") + consulta::TextoDoErro(e), Trata::S, linhas);
    }
}

namespace {

// "CODIGO|DESCRICAO", then the eight-digit code and its description: what
// the list's export writes and the unified table's import reads.
const NcmArquivos::Leiaute& LeiauteTabelaUnica() {
    // The file's CODIGO is the NCM code and not the table's key: ImportaNcmUnificado stores it in
    // COD_NCM and numbers the key column itself. The layout is built at the first call because the
    // registration below asks for it during start-up; the table's name is only pointed to here, so
    // it need not have been constructed by then.
    static const NcmArquivos::Leiaute l = [] {
        NcmArquivos::Leiaute r;
        r.registros = {{"",
                        &TabNcmUnificado,
                        {NcmArquivos::Coluna{"CODIGO", NcmArquivos::Tipo::Inteiro, true, false, 0, "código NCM"},
                         NcmArquivos::Coluna{"DESCRICAO", NcmArquivos::Tipo::Texto, true, false, 8000, "descrição"}}}};
        // A description holding "|" or a quote is written between quotes.
        r.aspas = true;
        r.semCodigo = true;
        r.cabecalho = true;
        return r;
    }();
    return l;
}

// The constant exists for its initializer, which registers the layout when the program starts. The
// sample header must name the same columns, in the same order, as the layout above.
const bool kImportacaoTabelaUnica =
    NcmArquivos::RegistraImportacoes(QStringLiteral("Zelmonte: tabela NCM unificada"), LeiauteTabelaUnica(),
                                     "CODIGO|DESCRICAO\r\n");

}  // namespace

// Replaces the whole unified table with the file's lines and returns how many were written.
// Everything that can be refused from the content alone is refused before the first write, so
// those errors are raised without a transaction to undo.
int Tdmdb::ImportaNcmUnificado(const QByteArray& conteudo, const QString& origem, QString* aviso) {
    const NcmArquivos::Leitura leitura = NcmArquivos::Le(LeiauteTabelaUnica(), conteudo);
    // Checked whole first: a faulty line leaves the table as it was.
    if (!leitura.ok())
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + origem + QStringLiteral(" não importado, nada foi alterado:\n") +
                              leitura.TextoDasRecusas());
    // A file without even the header (empty, or blank lines only) does not
    // empty the table; the header alone does, as an empty table exports.
    if (leitura.linhas.empty() && leitura.cabecalhos == 0)
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + origem + QStringLiteral(" não importado, nada foi alterado:\n") +
                                  NcmArquivos::TextoNadaLido(leitura));
    // Set before the write begins, so the caller has the reader's warning even if the database
    // then refuses the rows.
    if (aviso) *aviso = leitura.AvisoLeitura();
    int n = 0;
    GravaComEspera(QStringLiteral("arquivo ") + origem + QStringLiteral(" não importado"), [&] {
        // The deletion and the inserts form one unit, so that a refused line also brings the old
        // rows back. The messages saying that nothing was changed depend on this.
        Unidade([&] {
            ComandoNaUnidade({QStringLiteral("DELETE FROM ") + TabNcmUnificado});
            // One command serves all the lines, with new values at each Execute, instead of a
            // statement's text being built for each of them.
            fb::BoundCommand insere(db, tr,
                                    QStringLiteral("INSERT INTO ") + TabNcmUnificado +
                                        QStringLiteral(" (CODIGO, COD_NCM, DESCRICAO) VALUES (?, ?, ?)"));
            for (const NcmArquivos::Linha& l : leitura.linhas) {
                try {
                    // The values follow the order of the layout's columns: valores[0] is the code
                    // and valores[1] the description. Changing the layout's order means changing
                    // this line too.
                    insere.Execute({fb::Value(fb::Value::Storage(int64_t(n + 1))), l.valores[0], l.valores[1]});
                } catch (const EsperaInterrompida&) {
                    // An interrupted wait goes on unchanged, and this handler must stay ahead of
                    // the general one: caught there, it would be turned into a message blaming the
                    // line.
                    throw;
                } catch (const std::exception& e) {
                    // The number reported is the one the reader gave the line, not the running
                    // count, so that the user can find it in the file.
                    throw Rotinasgerais::Erro(QStringLiteral("linha ") + QString::number(l.numero) +
                                              QStringLiteral(" recusada pelo banco de dados, nada foi alterado: ") +
                                              consulta::TextoDoErro(e));
                }
                ++n;
            }
        });
        // The keys run from 1: the generator hands out the next one.
        EnviaComandoDb(QStringLiteral("SET GENERATOR GEN_") + TabNcmUnificado + QStringLiteral(" TO ") + QString::number(n));
    });
    return n;
}

}  // namespace zelmonte
