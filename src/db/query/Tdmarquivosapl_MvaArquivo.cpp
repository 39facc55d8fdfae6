// The MVA tables file of the application (the whole tree as '|'-separated
// records, in two layouts, and one group's subtree in a third) and the
// maintenance commands of an item's NCMs and of the reuse sets.

#include "records/Geralbrevanton.h"
#include "common/IniAplicacao.h"
#include "common/PerguntaSeAbre.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "common/RotinasConsulta.h"
#include "text/ValueText.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/Geralbrevanton_2.h"
#include "ui/Dialogs.h"

#include <QFileInfo>
#include <QHash>

#include <vector>

using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::Substituicoes;
using namespace Geralbrevanton;

namespace {

QString S(const char* texto) { return QString::fromUtf8(texto); }

// One column of a record: the field name looked up in the query, and whether its text is trimmed
// before it is written.
struct Campo {
    const char* nome;
    bool apara;  // leading and trailing blanks and control characters removed
};

// A record type: the tag that opens the line, then the columns in the order they are written.
// Changing the order of campos changes the file format. With kGrupo, a group 5 of vigency 3
// becomes "0002|5|3|" followed by its trimmed description.
struct Leiaute {
    const char* tipo;
    std::vector<Campo> campos;
};

// The records of the whole-tree layouts (the vigency differs by NORDEM) and
// of the one-group subtree layout.
const Leiaute kVigencia1{"0001", {{"CODIGO", false}, {"DATA_INICIO", false}, {"DATA_FIM", false}, {"DESCRICAO", true}}};
// NORDEM is inserted as the second column, so the dates and the description sit one position
// further right than in kVigencia1 under the same tag "0001". A reader of the file has to know
// which layout it was given.
const Leiaute kVigencia2{
    "0001",
    {{"CODIGO", false}, {"NORDEM", false}, {"DATA_INICIO", false}, {"DATA_FIM", false}, {"DESCRICAO", true}}};
const Leiaute kGrupo{"0002", {{"CODIGO", false}, {"CODVIGENCIA", false}, {"DESCRICAO", true}}};
const Leiaute kSubgrupo{"0003", {{"CODIGO", false}, {"CODGRUPO", false}, {"DESCRICAO", true}}};
const Leiaute kItem{"0004",
                    {{"CODIGO", false}, {"CODSUBGRUPO", false}, {"DESCRICAO", false}, {"ITEM_ANEXO1", false},
                     {"NCM_ANEXO1", true}}};
const Leiaute kSubitem{"0005",
                       {{"CODIGO", false}, {"CODITEM", false}, {"DESCRICAO", false}, {"ITEM_ANEXO1", false},
                        {"MVA", true}}};
const Leiaute kNcm{"0006",
                   {{"CODIGO", false}, {"CODITEM", false}, {"NCM", false}, {"ITEM_ANEXO1", false}, {"CONTROLE", true}}};
const Leiaute kCest{"0007",
                    {{"CODIGO", false}, {"CODITEM", false}, {"CEST", false}, {"OBS", false}, {"CONTROLE", true}}};
// Written in the second layout alone. The link to the item is called COD_ITEM here, not CODITEM as
// in the other children of an item.
const Leiaute kReuso{"0008",
                     {{"CODIGO", false}, {"COD_ITEM", false}, {"COM_4_PERC", false}, {"COM_7_PERC", false},
                      {"COM_12_PERC", false}, {"COM_ALIQ_INTERNA", false}}};

// The subtree layouts reuse the tags "0003" to "0006" with other columns: here NORDEM and
// ITEM_ANEXO1 are added to what kSubgrupo writes. The tag alone therefore does not identify the
// columns.
const Leiaute kSubSubgrupo{"0003",
                           {{"CODIGO", false}, {"CODGRUPO", false}, {"NORDEM", false}, {"DESCRICAO", true},
                            {"ITEM_ANEXO1", false}}};
const Leiaute kSubItem{"0004",
                       {{"CODIGO", false}, {"CODSUBGRUPO", false}, {"NORDEM", false}, {"DESCRICAO", true},
                        {"ITEM_ANEXO1", false}}};
const Leiaute kSubSubitem{"0005",
                          {{"CODIGO", false}, {"CODITEM", false}, {"DESCRICAO", true}, {"ITEM_ANEXO1", true},
                           {"MVA", false}}};
const Leiaute kSubNcm{"0006", {{"CODIGO", false}, {"CODITEM", false}, {"NCM", false}, {"ITEM_ANEXO1", false}}};

QString Aparado(const QString& texto) { return Rotinasgerais::Trim(texto); }

// Writes the records of the levels into a list of lines.
struct Escritor {
    QStringList linhas;
    Substituicoes subst;

    // Appends one line to linhas: the tag, then '|' and the value for each column. A field missing
    // from the query's select list cannot be written, so a layout and the list it is used with
    // must change together. Trimming comes before Limpo, so a line break at the end of a trimmed
    // column disappears, while one in the middle becomes a space and is counted in subst.
    void Registro(const Leiaute& l, const fb::Query& q) {
        QString linha = QLatin1String(l.tipo);
        for (const Campo& c : l.campos) {
            const fb::Field f = q.FieldByName(QLatin1String(c.nome));
            // A floating value in its digits, never an exponent the reading
            // of the file would refuse.
            const QString valor = f.DataType() == fb::FieldType::Float && !f.IsNull() ? text::FloatToFixedStr(f.AsFloat())
                                                                                      : f.AsString();
            linha += QLatin1Char('|') + subst.Limpo(c.apara ? Aparado(valor) : valor);
        }
        linhas << linha;
    }
};

// Every row of a borrowed list, the pair given back after the last one or
// on failure.
template <class F>
void Percorre(Tdmarquivosapl& m, ui::DataSource* ds, F porLinha) {
    // Takes over the borrowed pair: callers hand over ds and must not give it back themselves. The
    // callback may borrow further pairs while this one is open, as the subtree exports do.
    fb::Query* q = ds->DataSet();
    try {
        for (q->First(); !q->Eof(); q->Next()) porLinha(*q);
    } catch (...) {
        m.FechaQueryGenerico(ds);
        throw;
    }
    m.FechaQueryGenerico(ds);
}

QString Codigo(const fb::Query& q) { return q.FieldByName(QStringLiteral("CODIGO")).AsString(); }

// Does nothing when the waiting window does not exist, so the export also runs without it.
void Aguarde(const QString& linha) {
    if (FrAguarde) FrAguarde->AcrescentaMensagem(linha);
}

// The lines of one level, by the CODIGO of their parent, each with its own
// CODIGO, in the order the list gives them.
struct Linha {
    QString codigo;
    QString texto;
};
using PorPai = QHash<QString, QList<Linha>>;

// Each table is read whole, once, forward: a list per parent row would scan
// the child tables once for every parent.
PorPai LeNivel(Tdmarquivosapl& m, Escritor& e, ui::DataSource* ds, const Leiaute& l, const char* pai) {
    // Registro appends to e.linhas and takeLast removes the line at once, so the writer is used
    // for formatting and its list is left as it was. Rows are grouped by the text of the parent
    // key, which must equal the text of the parent's CODIGO to be found later.
    PorPai r;
    Percorre(m, ds, [&](fb::Query& q) {
        e.Registro(l, q);
        r[q.FieldByName(QLatin1String(pai)).AsString()].append({Codigo(q), e.linhas.takeLast()});
    });
    return r;
}

// Filled by Arvore and read by the catch in Exporta, which is why it lives outside the function
// that may throw.
struct Leitura {
    QString tabela;  // the table being read, for the failure text
};

// Works in two phases: every table is read into memory first, then the lines are put in tree
// order. Nothing is appended to e.linhas for good before the second phase.
void Arvore(Tdmarquivosapl& m, Escritor& e, bool segundo, Leitura& lendo) {
    QList<Linha> vigencias;
    // Runs parallel to vigencias, same index for the same row, and serves the progress messages.
    QStringList nomes;
    lendo.tabela = AA0140MVA_VIGENCIA;
    Percorre(m, m.NCsVigenciaMva(QStringLiteral("DATA_INICIO")), [&](fb::Query& v) {
        e.Registro(segundo ? kVigencia2 : kVigencia1, v);
        vigencias.append({Codigo(v), e.linhas.takeLast()});
        nomes << v.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    });
    lendo.tabela = AA0141MVA_GR;
    // The empty parent code makes the list method leave out its WHERE, so the whole table comes in
    // one read; the empty order text selects the default order by CODIGO.
    const PorPai grupos = LeNivel(m, e, m.NCsGruposMva(QString(), QString()), kGrupo, "CODVIGENCIA");
    lendo.tabela = AA0142MVA_SUBGR;
    const PorPai subgrupos = LeNivel(m, e, m.NCsSubgruposMva(QString(), QString()), kSubgrupo, "CODGRUPO");
    lendo.tabela = AA0143MVA_ITENS;
    const PorPai itens = LeNivel(m, e, m.NCsItensMva(QString(), QString()), kItem, "CODSUBGRUPO");
    lendo.tabela = AA0144MVA_SUBITENS;
    const PorPai subitens = LeNivel(m, e, m.NCsSubitensMva(QString(), QString()), kSubitem, "CODITEM");
    lendo.tabela = AA0145MVA_IT_NCM;
    // The order is given because the default of NCsNcmsItemMva is by NCM.
    const PorPai ncms = LeNivel(m, e, m.NCsNcmsItemMva(QString(), QStringLiteral("CODIGO")), kNcm, "CODITEM");
    lendo.tabela = AA0146MVA_IT_CEST;
    const PorPai cests = LeNivel(m, e, m.CadCestItemMva(QString(), QString()), kCest, "CODITEM");
    QList<Linha> reusos;
    if (segundo) {
        lendo.tabela = AA0150MVA_SUBIT_REUSO;
        Percorre(m, m.CadReusoConjMva(), [&](fb::Query& q) {
            e.Registro(kReuso, q);
            reusos.append({Codigo(q), e.linhas.takeLast()});
        });
    }
    // An empty name marks the end of reading: from here on Exporta reports a failure as a file not
    // written instead of an interrupted read.
    lendo.tabela.clear();

    // A parent without children gives an empty list and its loop does nothing. Rows whose parent
    // key matches no parent written here are never reached, so they stay out of the file.
    const auto filhos = [](const PorPai& nivel, const QString& pai) { return nivel.value(pai); };
    for (qsizetype i = 0; i < vigencias.size(); ++i) {
        if (segundo) Aguarde(S("passando vigência ") + nomes.at(i));
        e.linhas << vigencias.at(i).texto;
        for (const Linha& g : filhos(grupos, vigencias.at(i).codigo)) {
            e.linhas << g.texto;
            for (const Linha& sg : filhos(subgrupos, g.codigo)) {
                e.linhas << sg.texto;
                for (const Linha& it : filhos(itens, sg.codigo)) {
                    e.linhas << it.texto;
                    // Under an item come its sub-items, then its NCMs, then its CESTs. An item
                    // with two sub-items and one NCM gives the tags 0004, 0005, 0005, 0006.
                    for (const PorPai* nivel : {&subitens, &ncms, &cests})
                        for (const Linha& f : filhos(*nivel, it.codigo)) e.linhas << f.texto;
                }
            }
        }
    }
    // The reuse records close the file as a block of their own, not placed under their items.
    if (segundo) {
        Aguarde(QStringLiteral("passando registros REUSO"));
        for (const Linha& r : reusos) e.linhas << r.texto;
    }
}

}  // namespace

// ================================================================ the file

namespace {

void Exporta(Tdmarquivosapl& m, ini::IniFile* ini, const QString& arquivo, bool segundo) {
    const QString pasta = QFileInfo(arquivo).absolutePath();
    // The caller's settings win; the application's are used when there are none, and with neither
    // the folder is simply not remembered. It is stored before the export starts, so a failed
    // export still changes it.
    if (!ini) ini = IniAplicacao;
    if (ini) GravaDirExportaMvaApl(*ini, pasta);
    if (segundo) Aguarde(QStringLiteral("Exportando dados. AGUARDE!!!"));
    Escritor e;
    // The file is put in place whole once every table is read: a failure on
    // the way leaves an older file as it was.
    Leitura lendo;
    try {
        Arvore(m, e, segundo, lendo);
        Rotinasgerais::GravaLinhasTexto(arquivo, e.linhas);
    } catch (const std::exception& erro) {
        // The waiting window is closed before raising, as nothing after the throw in this function
        // would do it.
        if (segundo && FrAguarde) FrAguarde->close();
        if (lendo.tabela.isEmpty())
            throw ErroConsulta(S("exportação das tabelas de MVA não gravada: ") + consulta::TextoDoErro(erro));
        throw ErroConsulta(S("exportação das tabelas de MVA interrompida na leitura de ") + lendo.tabela +
                           QStringLiteral(": ") + consulta::TextoDoErro(erro));
    }
    if (segundo && FrAguarde) FrAguarde->close();
    Rotinasgerais::PerguntaSeAbre(S("registros exportados. Quer vê-los"), arquivo);
    // Tells the user that the file differs from the tables: a '|' inside a text would have split a
    // column and a line break would have split the record.
    if (e.subst.barras || e.subst.quebras)
        ui::ShowMessage(QString::number(e.subst.barras) + S(" \"|\" gravado(s) como \"/\" e ") +
                        QString::number(e.subst.quebras) + S(" quebra(s) de linha gravada(s) como um espaço"));
}

}  // namespace

void Tdmarquivosapl::ExportaTabelasMvaApl(const QString& arquivo) { Exporta(*this, ini_, arquivo, false); }

void Tdmarquivosapl::ExportaTabelasMvaApl_2(const QString& arquivo) { Exporta(*this, ini_, arquivo, true); }

// Adds the subtree of one group depth first: a subgroup's line goes into linhas before its items
// are exported. Clearing e.linhas after the transfer keeps earlier subgroups from being added
// again. While this list is open the nested calls borrow pairs for items and then for sub-items or
// NCMs, so three can be out at once.
void Tdmarquivosapl::ExportaSubgruposMvaTxt(const QString& codGrupo, QStringList& linhas) {
    Escritor e;
    Percorre(*this, NCsSubgruposMva(codGrupo, QStringLiteral("CODIGO")), [&](fb::Query& q) {
        e.Registro(kSubSubgrupo, q);
        linhas << e.linhas;
        e.linhas.clear();
        ExportaItensMvaTxt(Codigo(q), linhas);
    });
}

void Tdmarquivosapl::ExportaItensMvaTxt(const QString& codSubgrupo, QStringList& linhas) {
    Escritor e;
    Percorre(*this, NCsItensMva(codSubgrupo, QString()), [&](fb::Query& q) {
        e.Registro(kSubItem, q);
        linhas << e.linhas;
        e.linhas.clear();
        ExportaSubitensMvaTxt(Codigo(q), linhas);
        ExportaNcmsItemMvaTxt(Codigo(q), linhas);
    });
}

// Lines are gathered first and added after the loop, so a failure while reading adds none of this
// item's sub-items; lines of the levels above are already in linhas by then.
void Tdmarquivosapl::ExportaSubitensMvaTxt(const QString& codItem, QStringList& linhas) {
    Escritor e;
    Percorre(*this, NCsSubitensMva(codItem, QString()), [&](fb::Query& q) { e.Registro(kSubSubitem, q); });
    linhas << e.linhas;
}

void Tdmarquivosapl::ExportaNcmsItemMvaTxt(const QString& codItem, QStringList& linhas) {
    Escritor e;
    // The order names the alias because the query joins three tables that each have a CODIGO.
    Percorre(*this, CsNcmsItemMva(codItem, QStringLiteral("A.CODIGO")), [&](fb::Query& q) { e.Registro(kSubNcm, q); });
    linhas << e.linhas;
}

// ================================================================ maintenance

bool Tdmarquivosapl::AdicionaNcmItemMva(const QString& codItem, const QString& ncm) {
    // The key is drawn before the question: a No spends it.
    const int codigo = ProximoCodigo(AA0145MVA_IT_NCM);
    // lista1 and lista2 are members, not locals, so what an earlier command left in them must be
    // cleared. Both are filled in the same order: the third value belongs to the third column.
    lista1.clear();
    lista2.clear();
    lista1 << QStringLiteral("CODIGO,") << QStringLiteral("CODITEM,") << QStringLiteral("NCM");
    lista2 << Rotinasgerais::TrataNumeroFirebird(QString::number(codigo)) + QLatin1Char(',')
           << Rotinasgerais::TrataNumeroFirebird(InteiroSql(codItem)) + QLatin1Char(',')
           << Rotinasgerais::TrataStringFirebird(ncm);
    QStringList comando;
    comando << QStringLiteral("INSERT INTO ") + AA0145MVA_IT_NCM << QStringLiteral("(") << lista1 << QStringLiteral(")")
            << QStringLiteral("VALUES (") << lista2 << QStringLiteral(")");
    if (!Rotinasgerais::Pergunta(S("Adiciona o NCM ") + ncm + S(" ao ítem de MVA ") + codItem + QStringLiteral(" ")))
        return false;
    EnviaComandoDb(comando);
    return true;
}

bool Tdmarquivosapl::ExcluiNcmItemMva(const QString& codigo, const QString& ncm) {
    // The key is checked before the question, so the user is not asked to confirm a deletion that
    // cannot be sent.
    const QString chave = InteiroSql(codigo);
    if (!Rotinasgerais::Pergunta(S("EXCLUI o NCM ") + ncm + S(" ao ítem de MVA código ") + codigo + QStringLiteral(" ")))
        return false;
    EnviaComandoDb(QStringList{QStringLiteral("DELETE FROM ") + AA0145MVA_IT_NCM, QStringLiteral("WHERE CODIGO = ") + chave});
    return true;
}

bool Tdmarquivosapl::ZeraReusoSubitensMva() {
    if (!Rotinasgerais::Pergunta(
            S("todos os ítens atuais de REUSO de Sub-ítens de MVA serão substituídos. CONCORDA")))
        return false;
    // The deletion and the generator reset are sent as one unit. With the generator at 0, the next
    // key drawn in steps of one is 1, which would collide with old rows had they not been deleted.
    EnviaComandosDbUnidade({QStringLiteral("DELETE FROM ") + AA0150MVA_SUBIT_REUSO,
                            QStringLiteral("SET GENERATOR GEN_") + AA0150MVA_SUBIT_REUSO + QStringLiteral(" TO 0")});
    return true;
}

bool Tdmarquivosapl::LimpaReusoConjMva() {
    if (!Rotinasgerais::Pergunta(
            S("todos os ítens atuais de REUSO de Sub-ítens de MVA serão substituídos. CONCORDA")))
        return false;
    // Unlike ZeraReusoSubitensMva, leaves the generator alone: if it stood at 40, numbering goes
    // on from there after the rows are gone.
    ComandoNaUnidade({QStringLiteral("DELETE FROM ") + AA0150MVA_SUBIT_REUSO});
    return true;
}
