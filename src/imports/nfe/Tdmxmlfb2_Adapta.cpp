// Adaptation of an NF-e XML store made by an older build to the current
// layout, then the refresh of its three views.
//
// The steps form one fixed list, each guarded by a look at the catalogue, so
// the whole list runs at every opening and a current store receives no
// statement at all. Every statement is committed as it runs, so a step that
// was cut short is taken up where it stopped at the next opening: a column
// that must end NOT NULL is added nullable, filled and only then declared
// NOT NULL, each stage found again by its own test.

#include "imports/nfe/Tdmxmlfb2.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "imports/nfe/TIbTabDllXmlNfe2.h"
#include "imports/nfe/TInfCmdSqlProcView2.h"
#include "db/xmlstore/VarDbImpXML2.h"

#include <algorithm>
#include <vector>

using consulta::ErroConsulta;
using consulta::TextoDoErro;

namespace {

enum class Acao {
    Adiciona,  // add a column (its move, its fill and NOT NULL where given)
    Alarga,    // widen a VARCHAR column
    MudaTipo,  // change a column of another type to the given type
    Indice,    // an index over the given columns, when the table has none
    GeradorNotas,  // the note-code generator, never below the stored codes
    FimDosLotes,   // the batches' end mark; batches of before it count as ended
    Unico,         // a unique index over the given columns, when no value repeats
};

struct Passo {
    Acao acao;
    QString tabela;
    QString coluna;               // Adiciona, Alarga, MudaTipo
    QString tipo;                 // Adiciona, MudaTipo (as sent, without NOT NULL)
    int posicao = 0;              // Adiciona: 1-based place, 0 to leave it last
    QString preenche;             // Adiciona: value for the rows, then NOT NULL
    int largura = 0;              // Alarga
    QString deTipo;               // MudaTipo: the type name it changes from
    QString indice;               // Indice: its name
    QStringList campos;           // Indice, Unico: its columns
    QString expressao;            // Unico: the value indexed, when not the columns
};

Passo Adiciona(const char* t, const char* c, const char* tipo, int posicao = 0, const char* preenche = nullptr) {
    Passo p{Acao::Adiciona, QLatin1String(t)};
    p.coluna = QLatin1String(c);
    p.tipo = QLatin1String(tipo);
    p.posicao = posicao;
    if (preenche) p.preenche = QLatin1String(preenche);
    return p;
}

Passo Alarga(const char* t, const char* c, int largura) {
    Passo p{Acao::Alarga, QLatin1String(t)};
    p.coluna = QLatin1String(c);
    p.largura = largura;
    return p;
}

Passo MudaTipo(const char* t, const char* c, const char* de, const char* para) {
    Passo p{Acao::MudaTipo, QLatin1String(t)};
    p.coluna = QLatin1String(c);
    p.deTipo = QLatin1String(de);
    p.tipo = QLatin1String(para);
    return p;
}

Passo Indice(const QString& t, const QString& nome, const QStringList& campos) {
    Passo p{Acao::Indice, t};
    p.indice = nome;
    p.campos = campos;
    return p;
}

Passo Unico(const QString& t, const QString& nome, const QStringList& campos, const QString& expressao = {}) {
    Passo p{Acao::Unico, t};
    p.indice = nome;
    p.campos = campos;
    p.expressao = expressao;
    return p;
}

const std::vector<Passo>& Passos() {
    static const std::vector<Passo> passos = [] {
        std::vector<Passo> v;
        // Where the reader files unexpected nodes: the note's key and file.
        v.push_back(Adiciona(TabXml::X370_NAO_PREVISTOS, "CHAVENFE", "VARCHAR(100)"));
        v.push_back(Adiciona(TabXml::X370_NAO_PREVISTOS, "DIR_ARQUIVO", "VARCHAR(1000)"));
        v.push_back(Adiciona(TabXml::X370_NAO_PREVISTOS, "NOME_ARQUIVO", "VARCHAR(200)"));
        // The batch of every file; files stored before it existed belong to
        // batch 0. It takes its place before CONTROLE, as in a new store.
        v.push_back(Adiciona(TabXml::X000_ARQXML, "CODIGOIMP", "INTEGER", 13, "0"));
        v.push_back(Adiciona(TabXml::X223_COFINSST, "CODIGOPROD", "INTEGER"));
        // The status of the file's authorisation protocol.
        v.push_back(Adiciona(TabXml::X000_ARQXML, "CSTAT_PROT", "VARCHAR(5)"));
        // Columns too narrow for valid documents.
        v.push_back(Alarga(TabXml::X155_ICMS40, "MOTDESICMS", 6));
        v.push_back(Alarga(TabXml::X000_ARQXML, "XML_VERSION", 100));
        v.push_back(Alarga(TabXml::X000_ARQXML, "XML_ENCODING", 100));
        v.push_back(Alarga(TabXml::X180_IPI, "CSELO", 60));
        // An amount, declared a whole number before.
        v.push_back(MudaTipo(TabXml::X018_AVULSA, "VDAR", "BIGINT", "NUMERIC(16,2)"));
        // Every table of a note is read by its note key.
        for (const schema::TableDef& t : TIbTabDllXmlNfe2::Definicoes()) {
            const bool temNota = std::any_of(t.columns.begin(), t.columns.end(), [](const schema::ColumnDef& c) {
                return QLatin1String(c.name) == QLatin1String("CODIGONFE");
            });
            const QString nome = QLatin1String(t.name);
            if (temNota) v.push_back(Indice(nome, QStringLiteral("IX_") + nome + QStringLiteral("_NFE"), {"CODIGONFE"}));
        }
        v.push_back(Indice(QLatin1String(TabXml::X001_IDE), QStringLiteral("IX_X001_IDE_ID"), {"ID"}));
        v.push_back(Indice(QLatin1String(TabXml::X000_ARQXML), QStringLiteral("IX_X000_ARQXML_ID"), {"INFNFE_ID"}));
        v.push_back(Indice(QLatin1String(TabXml::X111_PROD), QStringLiteral("IX_X111_PROD_CODIGO"), {"CODIGO"}));
        v.push_back(Indice(QLatin1String(TabXml::X111_PROD), QStringLiteral("IX_X111_PROD_ITEM"), {"CODIGONFE", "IDDET"}));
        v.push_back(Indice(QLatin1String(TabXml::X150_DET_ICMS), QStringLiteral("IX_X150_DET_ICMS_ITEM"), {"CODIGOITEM"}));
        v.push_back(Indice(QLatin1String(TabXml::X180_IPI), QStringLiteral("IX_X180_IPI_ITEM"), {"CODIGOITEM"}));
        v.push_back(Indice(QLatin1String(TabXml::X113_PROD_DI_ADI), QStringLiteral("IX_X113_PROD_DI_ADI_DI"), {"CODIGODI"}));
        // The notes view looks for the cancellation events of each key.
        v.push_back(Indice(QLatin1String(TabXml::X380_EVENTOS), QStringLiteral("IX_X380_EVENTOS_CHAVE"), {"CHAVENFE"}));
        v.push_back(Passo{Acao::GeradorNotas, QLatin1String(TabXml::X001_IDE)});
        // A batch marks its end; one batch at a time holds the store.
        v.push_back(Passo{Acao::FimDosLotes, QLatin1String(TabXml::X000_0_IMPXML)});
        v.push_back(Adiciona(TabXml::X000_0_IMPXML, "ATIVA", "SMALLINT"));
        v.push_back(Adiciona(TabXml::X000_0_IMPXML, "CONEXAO", "BIGINT"));
        // A batch that ended before its last file, its end time kept; last,
        // as in a new store.
        v.push_back(Adiciona(TabXml::X000_0_IMPXML, "INTERROMPIDA", "SMALLINT", 10));
        v.push_back(Unico(QLatin1String(TabXml::X000_0_IMPXML), QStringLiteral("UX_X000_0_IMPXML_ATIVA"), {"ATIVA"}));
        // One file row per access key; rows without key (NULL, or blank in
        // older stores) are no key.
        v.push_back(Unico(QLatin1String(TabXml::X000_ARQXML), QStringLiteral("UX_X000_ARQXML_INFNFE_ID"), {"INFNFE_ID"},
                          QStringLiteral("NULLIF(TRIM(INFNFE_ID), '')")));
        // The identification of a recipient abroad.
        v.push_back(Adiciona(TabXml::X014_DEST, "IDESTRANGEIRO", "VARCHAR(20)"));
        return v;
    }();
    return passos;
}

const fb::ColumnInfo* Coluna(const std::vector<fb::ColumnInfo>& colunas, const QString& nome) {
    for (const fb::ColumnInfo& c : colunas)
        if (c.name.compare(nome, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

qint64 Maximo(fb::Database& db, fb::Transaction& tr, const QString& tabela, const QString& coluna = QStringLiteral("CODIGONFE")) {
    fb::Query q(db, &tr);
    q.setSql(QStringLiteral("SELECT MAX(") + coluna + QStringLiteral(") FROM ") + tabela);
    q.Open();
    const qint64 n = q.IsEmpty() ? 0 : q.Fields(0).AsInt64();
    q.Close();
    return n;
}

}  // namespace

QString NomeGeradorNotas() { return Rotinasfirebird::NomeGenerator(QLatin1String(TabXml::X001_IDE)); }

const std::vector<std::pair<QString, QString>>& NotasDaAuditoriaComCodigoXml() {
    static const std::vector<std::pair<QString, QString>> colunas{
        {QStringLiteral("AUD_ENT000_NOTAS"), QStringLiteral("CODIGONFE")},
        {QStringLiteral("AUD_ENT000_NOTAS"), QStringLiteral("IMPXML_CODIGONFE")},
        {QStringLiteral("AUD_SAI000_NOTAS"), QStringLiteral("IMPXML_CODIGONFE")}};
    return colunas;
}

void Tdmxmlfb2::AdaptaBancoDeDados() {
    Repetidos.clear();
    try {
        for (const Passo& p : Passos()) {
            const QString& t = p.tabela;
            switch (p.acao) {
                case Acao::Adiciona: {
                    std::vector<fb::ColumnInfo> colunas = fb::catalog::Columns(db, t);
                    if (!Coluna(colunas, p.coluna)) {
                        EnviaComandoTexto(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ADD ") + p.coluna +
                                          QLatin1Char(' ') + p.tipo);
                        colunas = fb::catalog::Columns(db, t);
                    }
                    if (p.posicao > 0) {
                        int lugar = 0;
                        for (size_t i = 0; i < colunas.size(); ++i)
                            if (colunas[i].name.compare(p.coluna, Qt::CaseInsensitive) == 0) lugar = int(i) + 1;
                        if (lugar != p.posicao && int(colunas.size()) >= p.posicao)
                            EnviaComandoTexto(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" alter ") + p.coluna +
                                              QStringLiteral(" POSITION ") + QString::number(p.posicao));
                    }
                    const fb::ColumnInfo* c = Coluna(colunas, p.coluna);
                    if (!p.preenche.isEmpty() && c && c->nullable) {
                        EnviaComandoTexto(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + p.coluna +
                                          QStringLiteral(" = ") + p.preenche + QStringLiteral(" WHERE ") + p.coluna +
                                          QStringLiteral(" IS NULL"));
                        EnviaComandoTexto(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER ") + p.coluna +
                                          QStringLiteral(" SET NOT NULL"));
                    }
                    break;
                }
                case Acao::Alarga: {
                    const std::vector<fb::ColumnInfo> colunas = fb::catalog::Columns(db, t);
                    const fb::ColumnInfo* c = Coluna(colunas, p.coluna);
                    if (c && c->typeName == QLatin1String("VARCHAR") && c->length < p.largura)
                        EnviaComandoTexto(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER ") + p.coluna +
                                          QStringLiteral(" TYPE VARCHAR(") + QString::number(p.largura) + QStringLiteral(")"));
                    break;
                }
                case Acao::MudaTipo: {
                    const std::vector<fb::ColumnInfo> colunas = fb::catalog::Columns(db, t);
                    const fb::ColumnInfo* c = Coluna(colunas, p.coluna);
                    if (c && c->typeName == p.deTipo)
                        EnviaComandoTexto(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ALTER ") + p.coluna +
                                          QStringLiteral(" TYPE ") + p.tipo);
                    break;
                }
                case Acao::Indice: {
                    bool existe = fb::catalog::IndexExists(db, p.indice);
                    for (const fb::IndexInfo& i : fb::catalog::Indices(db, t))
                        if (i.fields == p.campos) existe = true;
                    if (!existe)
                        EnviaComandoTexto(QStringLiteral("CREATE INDEX ") + p.indice + QStringLiteral(" ON ") + t +
                                          QStringLiteral(" (") + p.campos.join(QStringLiteral(", ")) + QStringLiteral(")"));
                    break;
                }
                case Acao::GeradorNotas: {
                    const QString gerador = NomeGeradorNotas();
                    if (!fb::catalog::GeneratorExists(db, gerador))
                        EnviaComandoTexto(QStringLiteral("CREATE GENERATOR ") + gerador);
                    qint64 maior = std::max(Maximo(db, tr, QLatin1String(TabXml::X001_IDE)),
                                            Maximo(db, tr, QLatin1String(TabXml::X000_ARQXML)));
                    // The audit's notes keep the codes of the notes they came
                    // from, also after the store's tables were dropped: no
                    // code they hold is handed out again.
                    for (const auto& [tabela, coluna] : NotasDaAuditoriaComCodigoXml())
                        if (fb::catalog::ColumnExists(db, tabela, coluna))
                            maior = std::max(maior, Maximo(db, tr, tabela, coluna));
                    if (fb::catalog::GeneratorValue(db, gerador) < maior)
                        EnviaComandoTexto(QStringLiteral("SET GENERATOR ") + gerador + QStringLiteral(" TO ") +
                                          QString::number(maior));
                    break;
                }
                case Acao::FimDosLotes: {
                    if (!Coluna(fb::catalog::Columns(db, t), QStringLiteral("FIM"))) {
                        EnviaComandoTexto(QStringLiteral("ALTER TABLE ") + t + QStringLiteral(" ADD FIM TIMESTAMP"));
                        // Nothing tells how the batches of before ended: they
                        // are taken as ended when they began.
                        EnviaComandoTexto(QStringLiteral("UPDATE ") + t +
                                          QStringLiteral(" SET FIM = COALESCE(DATA + COALESCE(HORA, TIME '00:00:00'), "
                                                         "CURRENT_TIMESTAMP) WHERE FIM IS NULL"));
                    }
                    break;
                }
                case Acao::Unico: {
                    bool existe = fb::catalog::IndexExists(db, p.indice);
                    for (const fb::IndexInfo& i : fb::catalog::Indices(db, t))
                        if (i.unique && i.fields == p.campos) existe = true;
                    if (existe) break;
                    // Values stored more than once by older builds are listed,
                    // never deleted; the index waits until they are gone.
                    const QString campos = p.campos.join(QStringLiteral(", "));
                    const QStringList valores = p.expressao.isEmpty() ? p.campos : QStringList{p.expressao};
                    fb::Query q(db, &tr);
                    q.setSql(QStringLiteral("SELECT ") + valores.join(QStringLiteral(", ")) + QStringLiteral(", COUNT(*) FROM ") +
                             t + QStringLiteral(" WHERE ") + valores.join(QStringLiteral(" IS NOT NULL AND ")) +
                             QStringLiteral(" IS NOT NULL GROUP BY ") + valores.join(QStringLiteral(", ")) +
                             QStringLiteral(" HAVING COUNT(*) > 1 ORDER BY 1"));
                    q.Open();
                    QStringList repetidos;
                    for (q.First(); !q.Eof(); q.Next()) {
                        QStringList linha;
                        for (qsizetype i = 0; i < valores.size(); ++i) linha << q.Fields(int(i)).AsString();
                        repetidos << linha.join(QStringLiteral(" | ")) + QStringLiteral(": ") +
                                         q.Fields(int(valores.size())).AsString() + QStringLiteral(" vezes");
                    }
                    q.Close();
                    if (repetidos.isEmpty()) {
                        EnviaComandoTexto(QStringLiteral("CREATE UNIQUE INDEX ") + p.indice + QStringLiteral(" ON ") + t +
                                          (p.expressao.isEmpty() ? QStringLiteral(" (") + campos + QStringLiteral(")")
                                                                 : QStringLiteral(" COMPUTED BY (") + p.expressao +
                                                                       QStringLiteral(")")));
                        break;
                    }
                    Repetidos.insert(t, repetidos);
                    if (ExibeErroLista)
                        ExibeErroLista(QStringLiteral("valores gravados mais de uma vez em ") + t + QStringLiteral(" (") +
                                           campos + QStringLiteral("): nada foi apagado, e a coluna só será única "
                                                                   "quando cada valor estiver gravado uma vez"),
                                       repetidos);
                    break;
                }
            }
        }
        AtualizaView(ViewNotasXml(), &TextoViewNotasXml, false);
    } catch (const std::exception& e) {
        if (ExibeErroLista) ExibeErroLista(TextoDoErro(e), ViewNotasXml().Comandos);
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmxmlfb2::AdaptaBancoDeDados ViewNotas\n\n") + TextoDoErro(e));
    }
    try {
        AtualizaView(ViewIcmsProdsXml(), &TextoViewIcmsProdsXml, false);
    } catch (const std::exception& e) {
        if (ExibeErroLista) ExibeErroLista(TextoDoErro(e), ViewIcmsProdsXml().Comandos);
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmxmlfb2::AdaptaBancoDeDados\n\n ViewIcmsProds") + TextoDoErro(e));
    }
    try {
        AtualizaView(ViewProdsXml(), &TextoViewProdsXml, true);
    } catch (const std::exception& e) {
        if (ExibeErroLista) ExibeErroLista(TextoDoErro(e), ViewProdsXml().Comandos);
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmxmlfb2::AdaptaBancoDeDados\n\n view prods") + TextoDoErro(e));
    }
}

// ====================================================================== views

namespace {

const QString kParametros = QStringLiteral("PARAMETROS");
// The group of the version keys in PARAMETROS.
const QString kGrupoVersoes = QStringLiteral("1");

}  // namespace

QString Tdmxmlfb2::VersaoGravada(const QString& parametro) {
    if (!fb::catalog::TableExists(db, kParametros)) return QStringLiteral("0001");
    fb::Query q(db, &tr);
    q.SQL() << QStringLiteral("SELECT VALOR FROM ") + kParametros
            << QStringLiteral("WHERE NOME = ") + Rotinasgerais::TrataStringFirebird(parametro);
    q.Open();
    QString v;
    for (q.First(); !q.Eof(); q.Next()) v = std::max(v, q.Fields(0).AsString().trimmed());
    q.Close();
    return v.isEmpty() ? QStringLiteral("0001") : v;
}

void Tdmxmlfb2::GravaVersao(const QString& parametro, const QString& nome, const QString& versao) {
    if (fb::catalog::TableExists(db, kParametros)) {
        const QString valor = Rotinasgerais::TrataStringFirebird(versao);
        const QString chave = Rotinasgerais::TrataStringFirebird(parametro);
        fb::Query& c = ibsql();
        c.Close();
        c.setSql(QStringLiteral("UPDATE ") + kParametros + QStringLiteral(" SET VALOR = ") + valor +
                 QStringLiteral(" WHERE NOME = ") + chave);
        int linhas = 0;
        try {
            linhas = c.ExecSQL();
        } catch (...) {
            c.Close();
            throw;
        }
        c.Close();
        if (linhas == 0)
            EnviaComandoTexto(QStringLiteral("INSERT INTO ") + kParametros + QStringLiteral(" ( GRUPO, NOME, VALOR ) VALUES ( ") +
                              kGrupoVersoes + QStringLiteral(", ") + chave + QStringLiteral(", ") + valor + QStringLiteral(" )"));
        ConfirmaTransacao();
    }
    IniDllXmlNfe().WriteString(QStringLiteral("VERSAO"), nome, versao);
}

namespace {

// The select of the view's text: what follows its AS line, as the catalogue
// keeps it.
QString SelecaoDaView(const TInfCmdSqlProcView2& view) {
    const qsizetype as = view.Comandos.indexOf(QStringLiteral("AS"));
    return as < 0 ? QString() : view.Comandos.mid(as + 1).join(QLatin1Char('\n')).trimmed();
}

QString FonteNoCatalogo(fb::Database& db, fb::Transaction& tr, const QString& nome) {
    fb::Query q(db, &tr);
    q.setSql(QStringLiteral("SELECT RDB$VIEW_SOURCE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NOME"));
    q.ParamByName(QStringLiteral("NOME")).setAsString(nome);
    q.Open();
    QString fonte = q.Eof() ? QString() : q.Fields(0).AsString();
    q.Close();
    fonte.remove(QLatin1Char('\r'));
    return fonte.trimmed();
}

}  // namespace

void Tdmxmlfb2::AtualizaView(TInfCmdSqlProcView2& view, void (*monta)(), bool porPool) {
    // The version a store holds is recorded in the store itself: an
    // installation opens many audits, each with views of its own age.
    const QString gravada = VersaoGravada(view.ParametroVersao);
    monta();
    const bool existe = porPool ? ExisteViewNoBanco(view.Nome) : Rotinasfirebird::ExisteView(ibsql(), view.Nome);
    if (!fb::catalog::TableExists(db, kParametros)) {
        // A file without PARAMETROS (a side program's own database) records
        // no version: the view is made again only when it is missing or its
        // text in the catalogue is not the one the store writes.
        if (existe && FonteNoCatalogo(db, tr, view.Nome) == SelecaoDaView(view)) return;
    } else if (existe && !(view.Versao > gravada)) {
        return;
    }
    EnviaComandoTexto(view.Comandos.join(QLatin1Char('\n')));
    GravaVersao(view.ParametroVersao, view.Nome, view.Versao);
}
