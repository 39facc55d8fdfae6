// Reference fill of the application database: the NCM tree and the MVA
// tables from their text files, the Simples Nacional and intimation-document
// seeds, the built-in register rows and the files of the PreencheTabelas
// folder; the users' planned-report rows; key generators of tables loaded
// with keys of their own.
//
// Every table (or tree of tables tested through its first table) is written
// in one transaction of its own and committed only when the whole of it is
// in: a load that fails leaves nothing behind, so the next open finds the
// table empty and fills it again. Every file of the fill is read and
// checked through ArquivoPreenche and PassoPreenche: a file that cannot be
// read or is refused is named, with its line and column, in the opening's
// error report, its tables are left for a mended file, and the opening goes
// on.

#include "db/application/Tdmdbapl.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/ArquivoPreenche.h"
#include "db/application/NcmArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "text/Citacao.h"
#include "common/Geralbrevanton_4.h"
#include "common/IniAplicacao.h"
#include "seed/Preenchecadaadocgrupo.h"
#include "seed/Preenchesimplesnacional.h"
#include "seed/SementesTabelasApl.h"
#include "ui/Dialogs.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"

#include <QFile>
#include <QHash>

#include <exception>
#include <vector>

using namespace Geralbrevanton;
using Rotinasgerais::TrataStringFirebird;

namespace {

QString Mensagem(const std::exception& e) {
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    return QString::fromUtf8(e.what());
}

// A text between apostrophes, apostrophes doubled; an empty text stays ''.
QString Texto(const QString& s) {
    QString t = s;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A statement as the engine takes it: without the closing semicolon that the
// INSERT builders put after it.
QString SemTerminador(QString sql) {
    while (!sql.isEmpty() && (sql.endsWith(QLatin1Char(';')) || sql.back().isSpace())) sql.chop(1);
    return sql;
}

// One unit of work of the fill: a transaction of its own on the module's
// database, rolled back unless Confirma is reached.
class Carga : public Preenchecadaadocgrupo::Destino {
public:
    explicit Carga(Tdmdbapl& m) : m_(m), tr_(m.db), cmd_(m.db, &tr_), q_(m.db, &tr_) {
        // The statements carry their values as literals.
        cmd_.ParamCheck = false;
        tr_.StartTransaction();
    }
    Carga(const Carga&) = delete;
    Carga& operator=(const Carga&) = delete;

    // One statement; a failure passes as it is.
    void Comando(const QString& sql) {
        cmd_.Close();
        cmd_.setSql(SemTerminador(sql));
        cmd_.ExecSQL();
        cmd_.Close();
    }
    // One statement given as lines; a failure is reported with the numbered
    // lines, as the module's command routine does, and raised with that text.
    void ComandoDb(const QStringList& linhas) {
        try {
            Comando(linhas.join(QLatin1Char('\n')));
        } catch (const std::exception& e) {
            const QString msg = QStringLiteral("ERRO ROTINA Tdmdbapl::EnviaComandoDb: ") + Mensagem(e);
            if (m_.RelataErroSql) m_.RelataErroSql(msg, linhas);
            throw Rotinasgerais::Erro(msg);
        }
    }
    fb::Query& Consulta() { return q_; }
    // The generators of the tables set to their highest codes, rows of this
    // unit counted, committed with it.
    void AcertaGenerators(const QStringList& tabelas) { Rotinasfirebird::AcertaGeneratorsMaxCodigo(tr_, tabelas); }
    void Confirma() { tr_.Commit(); }

    int ProximoCodigo(const QString& tabela) override { return m_.ProximoCodigo(tabela); }
    void EnviaComandoDb(const QString& sql) override { ComandoDb(QStringList{sql}); }

private:
    Tdmdbapl& m_;
    fb::Transaction tr_;
    fb::Query cmd_;
    fb::Query q_;
};

// True when the table holds no row (only its first row is read).
bool TabelaVazia(fb::Query& q, const QString& tabela) {
    q.Close();
    q.setSql(QStringLiteral("SELECT FIRST 1 * FROM ") + tabela);
    q.Open();
    q.First();
    const bool vazia = q.Eof();
    q.Close();
    return vazia;
}

// Steps from the servants on report the table they were filling.
template <typename F>
void Passo(const QString& tabela, F&& corpo) {
    try {
        corpo();
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA Tdmdbapl::PreencheTabelas: ") + tabela +
                                  QStringLiteral(" - ") + Mensagem(e));
    }
}

// A file of the PreencheTabelas folder.
QString CaminhoPreenche(const QString& nome) { return ArquivoSemente(QStringLiteral("PreencheTabelas"), nome); }

// A table filled from a fill file. Its refusal (of the file, of a line, or
// of the rows by the database) is reported naming the file and the line,
// the table is left without rows, so that an opening with a mended file
// fills it, and the opening goes on. What the fill says of a file it took
// (a last line without its end that was stored, a file with nothing to
// store) is a line of the opening's wait window, as the opening's steps.
template <typename F>
void PassoArquivo(Tdmdbapl& m, const QString& tabela, F&& corpo) {
    PassoPreenche(
        QStringLiteral("ERRO ROTINA Tdmdbapl::PreencheTabelas: ") + tabela + QStringLiteral(" - "),
        QStringLiteral("tabela ") + tabela + QStringLiteral(" não preenchida: será preenchida quando o arquivo for corrigido"),
        corpo, [&m](const QString& t) { if (m.RelataErro) m.RelataErro(t); },
        [&m, &tabela](const QString& a) { m.AcrescentaMensagemAguarde(QStringLiteral("Preenche ") + tabela + QStringLiteral(": ") + a); });
}

// The lines of the file when it has any, else the built-in descriptions:
// one row each, CODIGO the table's next key.
QString PreencheDescricoes(Tdmdbapl& m, const QString& tabela, const QString& nome, const QStringList& internas) {
    const ArquivoPreenche arquivo(CaminhoPreenche(nome));
    const ColunasPreenche larguras(m.db, tabela);
    for (qsizetype i = 0; i < arquivo.Linhas().size(); ++i)
        arquivo.ConfereTexto(i, larguras, QStringLiteral("DESCRICAO"), arquivo.Linhas().at(i));
    const QStringList& linhas = arquivo.Linhas().isEmpty() ? internas : arquivo.Linhas();
    Carga carga(m);
    for (const QString& descricao : linhas) {
        const int codigo = m.ProximoCodigo(tabela);
        carga.Comando(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" ( CODIGO, DESCRICAO ) VALUES ( ") +
                      QString::number(codigo) + QStringLiteral(", ") + Texto(descricao) + QStringLiteral(" )"));
    }
    carga.Confirma();
    return arquivo.Aviso();
}

// The planned-report row of one user and one catalogue entry, built into
// colunas (the statement head) and valores, then joined in colunas.
void MontaInsertRelatorioPrevisto(int codigo, const QString& codUsuario,
                                  const PreencheTabelasApl::EntradaRelatorio& entrada, QStringList& colunas,
                                  QStringList& valores) {
    colunas.clear();
    valores.clear();
    colunas << QStringLiteral("INSERT INTO ") + AA004_01USUAR_ASSPAD << QStringLiteral("(") << QStringLiteral("CODIGO,")
            << QStringLiteral("CODUSUARIO,") << QStringLiteral("N_ORDEM,") << QStringLiteral("PREFIXO,")
            << QStringLiteral("RELATORIO,") << QStringLiteral("PATH_ASSINA,") << QStringLiteral("LARGURA_ASSINA,")
            << QStringLiteral("ALTURA_ASSINA,") << QStringLiteral("POS_TOPO_ASSINA,")
            << QStringLiteral("POS_ESQ_ASSINA,") << QStringLiteral("STRETCH_ASSINA") << QStringLiteral(")");
    valores << QStringLiteral("VALUES (") << Rotinasgerais::Str(codigo) + QStringLiteral(",")
            << Rotinasgerais::TrataNumeroFirebird(codUsuario) + QStringLiteral(",")
            << Rotinasgerais::TrataNumeroFirebird(QString::number(entrada.numero)) + QStringLiteral(",")
            << TrataStringFirebird(entrada.codigo) + QStringLiteral(",")
            << TrataStringFirebird(entrada.titulo) + QStringLiteral(",") << QStringLiteral("NULL,")
            << QString::number(SementesTabelasApl::LarguraAssina) + QStringLiteral(",")
            << QString::number(SementesTabelasApl::AlturaAssina) + QStringLiteral(",")
            << QString::number(SementesTabelasApl::PosTopoAssina) + QStringLiteral(",")
            << QString::number(SementesTabelasApl::PosEsqAssina) + QStringLiteral(",")
            << QString::number(SementesTabelasApl::StretchAssina) << QStringLiteral(")");
    colunas << valores;
}

[[noreturn]] void RelatorioNaoLocalizado(const QString& codRelatorio) {
    throw Rotinasgerais::Erro(
        QStringLiteral("ERRO ROTINA Tdmdbapl::InsereRelatorioPrevisto( AnsiString, AnsiString ): PrefixoRelat (") +
        codRelatorio + QStringLiteral(") não localizado"));
}

// The planned-report rows that the user lacks, written in the load's own
// transaction (so that they are checked against the rows it wrote).
void InsereRelatoriosPrevistosCarga(Tdmdbapl& m, Carga& carga, const QString& codUsuario) {
    fb::Query& q = carga.Consulta();
    for (const QString& codRelatorio : PreencheTabelasApl::ListaCodigosRelatorios()) {
        q.Close();
        q.setSql(QStringLiteral("SELECT FIRST 1 CODIGO FROM ") + AA004_01USUAR_ASSPAD +
                 QStringLiteral(" WHERE CODUSUARIO = :CODUSUARIO AND PREFIXO = :PREFIXO"));
        q.ParamByName(QStringLiteral("CODUSUARIO")).setAsInteger(codUsuario.toLongLong());
        q.ParamByName(QStringLiteral("PREFIXO")).setAsString(codRelatorio);
        q.Open();
        const bool existe = !q.IsEmpty();
        q.Close();
        if (existe) continue;
        PreencheTabelasApl::EntradaRelatorio entrada;
        if (!PreencheTabelasApl::PegaRelatorioPorCodigo(codRelatorio, entrada)) RelatorioNaoLocalizado(codRelatorio);
        MontaInsertRelatorioPrevisto(m.ProximoCodigo(AA004_01USUAR_ASSPAD), codUsuario, entrada, m.ListaSql,
                                     m.ListaAux);
        carga.ComandoDb(m.ListaSql);
    }
}

// The eight integer-keyed tables of the NCM tree.

// One record type of the MVA tables file: its table and its fields in order.
// TextoExigido: a column that takes no NULL, so an empty field is the empty
// text (the file writes both the same way). Codigo: an NCM or a CEST of
// such a column, Codigos: the NCMs an annex lists for its item; both kept
// as written, but checked as codes, so that one cut at the file's end shows.
enum class Conversao { Numero, Texto, TextoExigido, Codigo, Codigos, Data };
struct CampoMva {
    const char* coluna;
    Conversao conversao;
};
struct RegistroMva {
    const char* tipo;
    const QString* tabela;
    std::vector<CampoMva> campos;
};

const std::vector<RegistroMva>& RegistrosMva() {
    using enum Conversao;
    static const std::vector<RegistroMva> r = {
        {"0001",
         &AA0140MVA_VIGENCIA,
         {{"CODIGO", Numero}, {"NORDEM", Numero}, {"DATA_INICIO", Data}, {"DATA_FIM", Data}, {"DESCRICAO", Texto}}},
        {"0002", &AA0141MVA_GR, {{"CODIGO", Numero}, {"CODVIGENCIA", Numero}, {"DESCRICAO", Texto}}},
        {"0003", &AA0142MVA_SUBGR, {{"CODIGO", Numero}, {"CODGRUPO", Numero}, {"DESCRICAO", Texto}}},
        {"0004",
         &AA0143MVA_ITENS,
         {{"CODIGO", Numero},
          {"CODSUBGRUPO", Numero},
          {"DESCRICAO", Texto},
          {"ITEM_ANEXO1", Texto},
          {"NCM_ANEXO1", Codigos}}},
        {"0005",
         &AA0144MVA_SUBITENS,
         {{"CODIGO", Numero}, {"CODITEM", Numero}, {"DESCRICAO", TextoExigido}, {"ITEM_ANEXO1", Texto}, {"MVA", Numero}}},
        {"0006",
         &AA0145MVA_IT_NCM,
         {{"CODIGO", Numero}, {"CODITEM", Numero}, {"NCM", Codigo}, {"ITEM_ANEXO1", Texto}, {"CONTROLE", Numero}}},
        {"0007",
         &AA0146MVA_IT_CEST,
         {{"CODIGO", Numero}, {"CODITEM", Numero}, {"CEST", Codigo}, {"OBS", Texto}, {"CONTROLE", Numero}}},
        {"0008",
         &AA0150MVA_SUBIT_REUSO,
         {{"CODIGO", Numero},
          {"COD_ITEM", Numero},
          {"COM_4_PERC", Numero},
          {"COM_7_PERC", Numero},
          {"COM_12_PERC", Numero},
          {"COM_ALIQ_INTERNA", Numero}}},
    };
    return r;
}

// The decimal places a number of the MVA tables file may have in a
// floating column (a percentage).
constexpr int kCasasFlutuante = 6;

// A number in units of its last place as a statement writes it.
QString NumeroSql(qint64 valor, int casas) {
    QString t = QString::number(valor < 0 ? -quint64(valor) : quint64(valor));
    if (casas > 0) {
        t = t.rightJustified(casas + 1, QLatin1Char('0'));
        t.insert(t.size() - casas, QLatin1Char('.'));
    }
    return valor < 0 ? QLatin1Char('-') + t : t;
}

}  // namespace

// ============================================================ keys, generators

int Tdmdbapl::ProximoCodigo(const QString& tabela) { return Rotinasfirebird::ProximoCodigo(proc, tabela); }

void Tdmdbapl::AcertaGeneratorTabela(const QString& tabela) {
    const qint64 n = ObtemMaxCodigoTab(tabela);
    Rotinasfirebird::AcertaGenerator(ibsql, tabela, n);
}

const QStringList& Tdmdbapl::TabelasMva() {
    static const QStringList t{AA0140MVA_VIGENCIA,  AA0141MVA_GR,          AA0142MVA_SUBGR,      AA0143MVA_ITENS,
                               AA0144MVA_SUBITENS,  AA0145MVA_IT_NCM,      AA0146MVA_IT_CEST,    AA0147MVA_IT_PROTOC,
                               AA0148MVA_ACORDOS,   AA0149MVA_ACORDOS_SIG, AA0150MVA_SUBIT_REUSO, AA0151MVA_SUBIT_REU_2};
    return t;
}

const QStringList& Tdmdbapl::TabelasNcm() {
    static const QStringList t{AA0120NCM_SECOES,     AA0121NCM_CAPITULOS,  AA0122NCM_POSICOES, AA0123NCM_SUBPOSICOES,
                               AA0123NCM_SUBPOSIC_5, AA0123NCM_SUBPOSIC_6, AA0124NCM_ITENS,    AA0125NCM_SUBITENS};
    return t;
}

void Tdmdbapl::AcertaGeneratorsMva() {
    Rotinasfirebird::EmTransacaoPropria(
        db, [](fb::Transaction& t) { Rotinasfirebird::AcertaGeneratorsMaxCodigo(t, TabelasMva()); });
}

void Tdmdbapl::AcertaGeneratorsNcm() {
    Rotinasfirebird::EmTransacaoPropria(
        db, [](fb::Transaction& t) { Rotinasfirebird::AcertaGeneratorsMaxCodigo(t, TabelasNcm()); });
    ui::ShowMessage(QStringLiteral("operação bem sucedida"));
}

// ================================================================ NCM and MVA

void Tdmdbapl::PreencheTabelasNCM() {
    int fase = 1;
    const QString caminho = ArquivoSemente(QString(), ArqNovoNcmTabelasCompleto);
    ListaSql.clear();
    try {
        fase = 2;
        fb::Query q(db, &tr);
        if (!TabelaVazia(q, AA0120NCM_SECOES)) return;
        fase = 3;
        if (!Rotinasgerais::ExisteArquivo(caminho))
            throw Rotinasgerais::Erro(
                QStringLiteral("arquivo de tabelas NCM não localizado: ") + caminho +
                QStringLiteral(".\nProvidencie este arquivo para que a aplicação possa funcionar"));
    } catch (const std::exception& e) {
        const QString msg = QStringLiteral("ERRO rotina Tdmdbapl::PreencheTabelasNCM / fase = ") +
                            QString::number(fase) + QStringLiteral(": ") + Mensagem(e);
        if (RelataErroSql) RelataErroSql(msg, ListaSql);
        throw Rotinasgerais::Erro(msg);
    }
    // A file that cannot be read, or is refused, leaves the tree empty for
    // an opening with a mended file; the program opens without it.
    PassoPreenche(
        QStringLiteral("ERRO rotina Tdmdbapl::PreencheTabelasNCM: "),
        QStringLiteral("tabelas NCM não preenchidas: serão preenchidas quando o arquivo for corrigido"),
        [&]() -> QString {
            QString erro;
            const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(caminho, &erro);
            if (!bytesLidos)
                throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser lido: ") +
                                          erro);
            const QByteArray conteudo = *bytesLidos;
            // The whole file is read and checked before a row is written.
            const NcmArquivos::Leitura leitura = NcmArquivos::Le(NcmArquivos::TabelasTexto(), conteudo);
            if (!leitura.ok()) {
                // The first refusals, each naming its line; a file of
                // another kind is said in one line.
                constexpr qsizetype kRecusasDitas = 5;
                QStringList recusas = leitura.linhas.empty() && leitura.erros.size() > 1
                                          ? QStringList{leitura.TextoDasRecusas()}
                                          : leitura.erros.mid(0, kRecusasDitas);
                if (recusas.size() < leitura.erros.size() && !(leitura.linhas.empty() && leitura.erros.size() > 1))
                    recusas << QStringLiteral("... e mais ") + QString::number(leitura.erros.size() - recusas.size()) +
                                   QStringLiteral(" linha(s) recusada(s)");
                throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(", ") +
                                          recusas.join(QStringLiteral("\n")));
            }
            // The tree keeps the file's codes: new rows of the registers continue
            // after the highest of them, set in the same unit of work.
            try {
                Rotinasfirebird::EmTransacaoPropria(db, [&leitura](fb::Transaction& t) {
                    NcmArquivos::Grava(t, NcmArquivos::TabelasTexto(), leitura, {}, TabelasNcm());
                });
            } catch (const std::exception& e) {
                // The row the database refused, named by its line.
                throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(", ") + Mensagem(e));
            }
            const QString aviso = leitura.AvisoLeitura();
            return aviso.isEmpty() ? aviso : QStringLiteral("arquivo ") + caminho + QStringLiteral(": ") + aviso;
        },
        [this](const QString& t) {
            if (RelataErro) RelataErro(t);
        },
        [this](const QString& a) { AcrescentaMensagemAguarde(QStringLiteral("Preenche Tabelas Sistema NCM: ") + a); });
}

void Tdmdbapl::PreencheTabelasMva() {
    int fase = 1;
    PastaPreencheTabelas();  // the program folder's, created when missing
    const QString caminho = ArquivoSemente(QStringLiteral("PreencheTabelas"), ArqAnexoICompleto2);
    try {
        fase = 2;
        fb::Query q(db, &tr);
        if (!TabelaVazia(q, AA0140MVA_VIGENCIA)) return;
        fase = 3;
        if (!Rotinasgerais::ExisteArquivo(caminho))
            throw Rotinasgerais::Erro(
                QStringLiteral("ERRO ROTINA Tdmdbapl::PreencheTabelasMva - ARQUIVO NÃO ENCONTRADO: ") + caminho +
                QStringLiteral("\nProvidencie este arquivo para que a aplicação possa "
                               "funcionar"));
    } catch (const std::exception& e) {
        const QString msg = QStringLiteral("ERRO rotina Tdmdbapl::PreencheTabelasMva / fase = ") +
                            QString::number(fase) + QStringLiteral(": ") + Mensagem(e);
        if (RelataErroSql) RelataErroSql(msg, ListaSql);
        throw Rotinasgerais::Erro(msg);
    }
    // The whole file is checked as its rows go into one unit of work: a
    // file that cannot be read, or a line refused, leaves the tables and
    // their generators as they were, for an opening with a mended file; the
    // program opens without them.
    PassoPreenche(
        QStringLiteral("ERRO rotina Tdmdbapl::PreencheTabelasMva: "),
        QStringLiteral("tabelas MVA não preenchidas: serão preenchidas quando o arquivo for corrigido"),
        [&]() -> QString {
            // The file's layout: a kind of record a line, each field by the
            // form of its column (a text no longer than it, a number in its
            // decimal places, a whole date), every separator written.
            const std::vector<RegistroMva>& tipos = RegistrosMva();
            QList<text::LeiauteRegistros> leiautes;
            QStringList codigos;
            for (const RegistroMva& r : tipos) {
                const ColunasPreenche colunas(db, *r.tabela);
                text::LeiauteRegistros l;
                l.separador = QLatin1Char('|');
                l.todosOsSeparadores = true;
                codigos << QLatin1String(r.tipo);
                l.campos << text::CampoPalavra(QStringLiteral("TIPO"), {QLatin1String(r.tipo)});
                for (const CampoMva& c : r.campos) {
                    const QString coluna = QLatin1String(c.coluna);
                    switch (c.conversao) {
                        case Conversao::Numero:
                            l.campos << text::CampoNumero(
                                coluna, colunas.EhFlutuante(coluna) ? kCasasFlutuante : std::max(0, colunas.Escala(coluna)),
                                true);
                            // The file may write its decimals after a point.
                            l.campos.last().pontoDecimal = true;
                            break;
                        case Conversao::Texto:
                        case Conversao::TextoExigido:
                            l.campos << text::CampoTexto(coluna, std::max(0, colunas.Largura(coluna)), true);
                            break;
                        case Conversao::Codigo:
                            l.campos << text::CampoCodigoComoEscrito(coluna, std::max(0, colunas.Largura(coluna)), true);
                            break;
                        case Conversao::Codigos:
                            l.campos << text::CampoCodigosComoEscritos(coluna, std::max(0, colunas.Largura(coluna)), true);
                            break;
                        case Conversao::Data:
                            l.campos << text::CampoData(coluna, true);
                            break;
                    }
                }
                leiautes << l;
            }
            const ArquivoPreenche arquivo(caminho, leiautes);
            Carga carga(*this);
            int registros = 0;
            for (const text::Registro& linha : arquivo.Registros()) {
                const qsizetype k = linha.Tipo();
                const QString tipo = codigos.at(k);
                const RegistroMva* registro = &tipos.at(size_t(k));
                const QList<text::CampoRegistro>& campos = leiautes.at(k).campos;
                const bool reuso = tipo == QStringLiteral("0008");
                QStringList nomes, valores;
                const int n = int(registro->campos.size());
                for (int i = 0; i < n; ++i) {
                    const CampoMva& c = registro->campos[size_t(i)];
                    const QString coluna = QLatin1String(c.coluna);
                    const QString& campo = linha.Texto(i + 1);
                    QString valor;
                    switch (c.conversao) {
                        case Conversao::Numero:
                            valor = linha.Vazio(i + 1) ? QStringLiteral("NULL")
                                                       : NumeroSql(linha.Numero(i + 1), campos.at(i + 1).casas);
                            break;
                        case Conversao::Texto:
                        case Conversao::Codigos:
                            valor = TrataStringFirebird(campo);
                            break;
                        case Conversao::TextoExigido:
                        case Conversao::Codigo:
                            valor = campo.isEmpty() ? QStringLiteral("''") : TrataStringFirebird(campo);
                            break;
                        case Conversao::Data:
                            valor = Rotinasgerais::TrataDataFirebird(campo);
                            break;
                    }
                    nomes << coluna;
                    valores << valor;
                }
                const QString sql = QStringLiteral("INSERT INTO ") + *registro->tabela + QStringLiteral(" ( ") +
                                    nomes.join(QStringLiteral(", ")) +
                                    (reuso ? QStringLiteral(" ) values ( ") : QStringLiteral(" ) VALUES ( ")) +
                                    valores.join(QStringLiteral(", ")) + QStringLiteral(" )");
                try {
                    carga.Comando(sql);
                } catch (const std::exception& e) {
                    throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(", linha ") +
                                              QString::number(linha.Linha()) + QStringLiteral(": ") + Mensagem(e));
                }
                ++registros;
            }
            // A file without a record (empty, or only blank lines) fills
            // nothing, and says so; the tables stay empty for a file that
            // holds them.
            if (registros == 0)
                return QStringLiteral("arquivo ") + caminho +
                       QStringLiteral(" sem registros: tabelas MVA não preenchidas");
            // The keys handed out later follow the file's codes, set in the
            // same unit: a load cut short leaves neither rows nor generators
            // of it, and the next opening loads the file again.
            carga.AcertaGenerators(TabelasMva());
            carga.Confirma();
            // A last line without its end that passed every check is stored,
            // and named.
            return arquivo.Aviso();
        },
        [this](const QString& t) {
            if (RelataErro) RelataErro(t);
        },
        [this](const QString& a) { AcrescentaMensagemAguarde(QStringLiteral("Preenche Tabelas Sistema MVA´s: ") + a); });
}

// ========================================================= the other tables

void Tdmdbapl::PreencheUfs() {
    Carga carga(*this);
    const QString sede = SiglaEstadoSede();
    for (const SementesTabelasApl::Uf& uf : SementesTabelasApl::Ufs())
        carga.Comando(QStringLiteral("INSERT INTO ") + AA019_CAD_UFSAPL + QStringLiteral(" VALUES ( ") +
                      Texto(QLatin1String(uf.sigla)) + QStringLiteral(", ") + Texto(QLatin1String(uf.nome)) +
                      QStringLiteral(", ") + Texto(QLatin1String(uf.capital)) + QStringLiteral(", ") +
                      QString::number(SementesTabelasApl::AliquotaInter(uf, sede)) + QStringLiteral(" )"));
    carga.Confirma();
}

void Tdmdbapl::PreencheDistancias() {
    Carga carga(*this);
    const QString sede = SiglaEstadoSede();
    for (const SementesTabelasApl::DistanciaUf& d : SementesTabelasApl::Distancias(sede))
        carga.Comando(QStringLiteral("INSERT INTO ") + AA_011DISTA_UF + QStringLiteral(" VALUES ( ") +
                      Texto(d.siglaOrigem) + QStringLiteral(", ") + Texto(sede) + QStringLiteral(", ") +
                      QString::number(SementesTabelasApl::ItinerarioDistancias) + QStringLiteral(", ") +
                      QString::number(d.qteHoras) + QStringLiteral(" )"));
    carga.Confirma();
}

void Tdmdbapl::PreencheTabelas() {
    fb::Query q(db, &tr);
    QStringList linhas;

    AcrescentaMensagemAguarde(QStringLiteral("Preenche Tabelas Sistema NCM"));
    PreencheTabelasNCM();
    AcrescentaMensagemAguarde(QStringLiteral("Preenche Tabelas Sistema MVA´s"));
    PreencheTabelasMva();
    AcrescentaMensagemAguarde(QStringLiteral("Preenche outras tabelas"));

    // Title of the opinions.
    if (TabelaVazia(q, AA020_TITULO_PARECERES)) {
        Carga carga(*this);
        carga.Comando(QStringLiteral("INSERT INTO ") + AA020_TITULO_PARECERES +
                      QStringLiteral(" ( CODIGO, DESCRICAO ) VALUES ( ") +
                      QString::number(ProximoCodigo(AA020_TITULO_PARECERES)) + QStringLiteral(", ") +
                      Texto(SementesTabelasApl::TituloParecer()) + QStringLiteral(" )"));
        carga.Confirma();
    }

    // 2 to 5. Simples Nacional tables, each with its generator.
    const struct {
        const QString* tabela;
        void (*monta)(QStringList&);
    } simples[] = {{&AA010_SN_VIGENCIAS, &Preenchesimplesnacional::PreencheSnVigenciasTexto},
                   {&AA011_SN_VIGTABELAS, &Preenchesimplesnacional::PreencheSnAnexosTexto},
                   {&AA012_SN_FAIXAS, &Preenchesimplesnacional::PreencheSnFaixasTexto},
                   {&AA013_SN_ALIQUOTAS, &Preenchesimplesnacional::PreencheSnAliquotasTexto}};
    for (const auto& s : simples) {
        if (!TabelaVazia(q, *s.tabela)) continue;
        s.monta(linhas);
        Carga carga(*this);
        for (const QString& sql : linhas) carga.Comando(sql);
        carga.Confirma();
    }

    // Document groups of intimations, with their subgroups and items.
    if (TabelaVazia(q, AA_INTIMA_DOC01_GRUPO)) {
        Carga carga(*this);
        Preenchecadaadocgrupo::PreencheCadAaDocGrupo(carga);
        carga.Confirma();
    }

    // 7, 8. Federal units and hours of travel.
    if (TabelaVazia(q, AA019_CAD_UFSAPL)) PreencheUfs();
    if (TabelaVazia(q, AA_011DISTA_UF)) PreencheDistancias();

    // 9 to 11. Process types, categories and formats.
    const struct {
        const QString* tabela;
        const QString* arquivo;
        QStringList (*internas)();
    } descricoes[] = {{&VIST_PROC_TIPOS, &ArqTabProcTipo, &SementesTabelasApl::ProcTipos},
                      {&VIST_PROC_CATEG, &ArqTabProcCateg, &SementesTabelasApl::ProcCategorias},
                      {&VIST_PROC_FORMATOS, &ArqTabProcFormato, &SementesTabelasApl::ProcFormatos}};
    for (const auto& d : descricoes)
        if (TabelaVazia(q, *d.tabela))
            PassoArquivo(*this, *d.tabela, [&] { return PreencheDescricoes(*this, *d.tabela, *d.arquivo, d.internas()); });

    // Opinion types: description || flag.
    if (TabelaVazia(q, VIST_PARECER_TIPO)) {
        PassoArquivo(*this, VIST_PARECER_TIPO, [&] {
            const ArquivoPreenche arquivo(CaminhoPreenche(ArqTabParecerTipo),
                                          LeiauteTiposParecer(ColunasPreenche(db, VIST_PARECER_TIPO)));
            std::vector<SementesTabelasApl::ParecerTipo> tipos;
            for (const text::Registro& r : arquivo.Registros()) tipos.push_back({r.Texto(0), r.Texto(1)});
            if (tipos.empty()) tipos = SementesTabelasApl::ParecerTipos();
            Carga carga(*this);
            for (const auto& t : tipos)
                carga.Comando(QStringLiteral("INSERT INTO ") + VIST_PARECER_TIPO +
                              QStringLiteral(" ( CODIGO, DESCRICAO, DEFERE ) VALUES ( ") +
                              QString::number(ProximoCodigo(VIST_PARECER_TIPO)) + QStringLiteral(", ") +
                              Texto(t.descricao) + QStringLiteral(", ") + Texto(t.defere) + QStringLiteral(" )"));
            carga.Confirma();
            return arquivo.Aviso();
        });
    }

    // Servants: name || post. The table has no key generator; a servant
    // read from the file is registered under the next number after the
    // highest registration of the table.
    if (TabelaVazia(q, VIST_SERVIDOR)) {
        PassoArquivo(*this, VIST_SERVIDOR, [&] {
            const ArquivoPreenche arquivo(CaminhoPreenche(ArqTabServidor),
                                          LeiauteServidores(ColunasPreenche(db, VIST_SERVIDOR)));
            Carga carga(*this);
            auto insere = [&](int cadastro, const QString& nome, const QString& cargo) {
                carga.Comando(QStringLiteral("INSERT INTO ") + VIST_SERVIDOR +
                              QStringLiteral(" ( CADASTRO, NOME, CARGO ) VALUES ( ") + QString::number(cadastro) +
                              QStringLiteral(", ") + Texto(nome) + QStringLiteral(", ") + Texto(cargo) +
                              QStringLiteral(" )"));
            };
            if (arquivo.Registros().isEmpty()) {
                const SementesTabelasApl::Servidor s = SementesTabelasApl::ServidorSede();
                insere(s.cadastro, s.nome, s.cargo);
            } else {
                fb::Query& c = carga.Consulta();
                c.setSql(QStringLiteral("SELECT MAX(CADASTRO) FROM ") + VIST_SERVIDOR);
                c.Open();
                int cadastro = c.Fields(0).AsInteger();
                c.Close();
                for (const text::Registro& r : arquivo.Registros()) insere(++cadastro, r.Texto(0), r.Texto(1));
            }
            carga.Confirma();
            return arquivo.Aviso();
        });
    }

    // Groups of required documents.
    if (TabelaVazia(q, AA0100_DOC_EXIG_GR)) {
        Passo(AA0100_DOC_EXIG_GR, [&] {
            Carga carga(*this);
            for (const QString& d : SementesTabelasApl::DocExigGrupos())
                carga.Comando(QStringLiteral("INSERT INTO ") + AA0100_DOC_EXIG_GR +
                              QStringLiteral(" ( CODIGO, DESCRICAO ) VALUES ( ") +
                              QString::number(ProximoCodigo(AA0100_DOC_EXIG_GR)) + QStringLiteral(", ") + Texto(d) +
                              QStringLiteral(" )"));
            carga.Confirma();
        });
    }

    // Required documents: group;description, from the program folder. The
    // whole file is checked before a row is written; a blank line is a
    // line out of form.
    if (TabelaVazia(q, AA0101_DOC_EXIG_IT)) {
        PassoArquivo(*this, AA0101_DOC_EXIG_IT, [&] {
            const QString caminho = ArquivoSemente(QString(), ArqDocExigItens);
            if (!Rotinasgerais::ExisteArquivo(caminho)) {
                ui::ShowMessage(QStringLiteral("arquivo ") + caminho +
                                QStringLiteral(" não encontrado para preencher os dados"));
                return QString();
            }
            const ColunasPreenche colunas(db, AA0101_DOC_EXIG_IT);
            text::LeiauteRegistros leiaute;
            leiaute.campos = {
                text::CampoNumero(QStringLiteral("CODIGO_GR"), std::max(0, colunas.Escala(QStringLiteral("CODIGO_GR")))),
                text::CampoTexto(QStringLiteral("DESCRICAO"), std::max(0, colunas.Largura(QStringLiteral("DESCRICAO"))))};
            // Fields after the description are not read.
            leiaute.camposAMais = true;
            const ArquivoPreenche arquivo(caminho, leiaute);
            if (arquivo.Registros().isEmpty() && arquivo.Brancas() == 0)
                return QStringLiteral("arquivo ") + caminho + QStringLiteral(" sem linhas: nenhum documento gravado");
            if (const int branca = arquivo.PrimeiraBranca(); branca > 0)
                throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(", linha ") +
                                          QString::number(branca) + QStringLiteral(": linha vazia"));
            const int casas = leiaute.campos.at(0).casas;
            Carga carga(*this);
            for (const text::Registro& r : arquivo.Registros()) {
                try {
                    carga.Comando(QStringLiteral("INSERT INTO ") + AA0101_DOC_EXIG_IT +
                                  QStringLiteral(" ( CODIGO, CODIGO_GR, DESCRICAO ) VALUES ( ") +
                                  QString::number(ProximoCodigo(AA0101_DOC_EXIG_IT)) + QStringLiteral(", ") +
                                  NumeroSql(r.Numero(0), casas) + QStringLiteral(", ") +
                                  TrataStringFirebird(r.Texto(1)) + QStringLiteral(" )"));
                } catch (const std::exception& e) {
                    throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(", linha ") +
                                              QString::number(r.Linha()) + QStringLiteral(": ") + Mensagem(e));
                }
            }
            carga.Confirma();
            return arquivo.Aviso();
        });
    }

    // The home office.
    if (TabelaVazia(q, AA001_CADORGAOS)) {
        Passo(AA001_CADORGAOS, [&] {
            const SementesTabelasApl::Orgao o = SementesTabelasApl::OrgaoSede();
            ListaSql.clear();
            ListaAux2.clear();
            ListaSql << QStringLiteral("INSERT INTO ") + AA001_CADORGAOS
                     << QStringLiteral(
                            "( CODIGO, QUZ, QUZ_ABREV, MURZA, MURZA_ABREV, RESUMIDO, REPART_INTIMA, "
                            "TITULAR_NOME, TITULAR_FUNCAO, CIDADE, UF )");
            ListaAux2 << QStringLiteral("VALUES (")
                      << Rotinasgerais::TrataNumeroFirebird(QString::number(ProximoCodigo(AA001_CADORGAOS))) +
                             QStringLiteral(",")
                      << TrataStringFirebird(o.quz) + QStringLiteral(",")
                      << TrataStringFirebird(o.quzAbrev) + QStringLiteral(",")
                      << TrataStringFirebird(o.murza) + QStringLiteral(",")
                      << TrataStringFirebird(o.murzaAbrev) + QStringLiteral(",")
                      << TrataStringFirebird(o.Resumido()) + QStringLiteral(",")
                      << TrataStringFirebird(o.repartIntima) + QStringLiteral(",")
                      << TrataStringFirebird(o.titularNome) + QStringLiteral(",")
                      << TrataStringFirebird(o.titularFuncao) + QStringLiteral(",")
                      << TrataStringFirebird(o.cidade) + QStringLiteral(",") << TrataStringFirebird(o.uf)
                      << QStringLiteral(")");
            ListaSql << ListaAux2;
            Carga carga(*this);
            carga.ComandoDb(ListaSql);
            carga.Confirma();
        });
    }

    // The authority.
    if (TabelaVazia(q, VIST_AUTORIDADES)) {
        Passo(VIST_AUTORIDADES, [&] {
            const SementesTabelasApl::Autoridade a = SementesTabelasApl::AutoridadeSede();
            Carga carga(*this);
            carga.Comando(QStringLiteral("INSERT INTO ") + VIST_AUTORIDADES +
                          QStringLiteral(" ( CODIGO, NOME, CADASTRO, SETOR, CARGO ) VALUES ( ") +
                          QString::number(ProximoCodigo(VIST_AUTORIDADES)) + QStringLiteral(", ") + Texto(a.nome) +
                          QStringLiteral(", ") + Texto(a.cadastro) + QStringLiteral(", ") + Texto(a.setor) +
                          QStringLiteral(", ") + Texto(a.cargo) + QStringLiteral(" )"));
            carga.Confirma();
        });
    }
    CommitRetaining();

    // The three auditors, each with the planned-report rows of the
    // report catalogue.
    if (TabelaVazia(q, AA002_CADUSUARIOS)) {
        Passo(AA002_CADUSUARIOS, [&] {
            Carga carga(*this);
            for (const SementesTabelasApl::Usuario& u : SementesTabelasApl::Usuarios()) {
                const int codigo = ProximoCodigo(AA002_CADUSUARIOS);
                carga.Comando(QStringLiteral("INSERT INTO ") + AA002_CADUSUARIOS +
                              QStringLiteral(" ( CODIGO, NOME, FUNCAO, CADASTRO, LARGURA_ASSINA, ALTURA_ASSINA, "
                                             "POS_TOPO_ASSINA, POS_ESQ_ASSINA ) VALUES ( ") +
                              QString::number(codigo) + QStringLiteral(", ") + Texto(u.nome) + QStringLiteral(", ") +
                              Texto(u.funcao) + QStringLiteral(", ") + QString::number(u.cadastro) +
                              QStringLiteral(", %1, %2, %3, %4 )")
                                  .arg(SementesTabelasApl::LarguraAssina)
                                  .arg(SementesTabelasApl::AlturaAssina)
                                  .arg(SementesTabelasApl::PosTopoAssina)
                                  .arg(SementesTabelasApl::PosEsqAssina));
                InsereRelatoriosPrevistosCarga(*this, carga, QString::number(codigo));
            }
            carga.Confirma();
        });
    }
    CommitRetaining();
}

// ====================================================== planned-report rows

void Tdmdbapl::InsereRelatoriosPrevistos(const QString& codUsuario) {
    for (const QString& codRelatorio : PreencheTabelasApl::ListaCodigosRelatorios())
        if (!ExisteRelotPreviPrefixo(codUsuario, codRelatorio)) InsereRelatorioPrevisto(codUsuario, codRelatorio);
}

bool Tdmdbapl::ExisteRelotPreviPrefixo(const QString& codUsuario, const QString& codRelatorio) {
    ui::DataSource* ds = PegaQueryGenericoVazio();
    if (!ds || !ds->DataSet())
        throw Rotinasgerais::Erro(QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)"));
    fb::Query& q = *ds->DataSet();
    bool existe = false;
    try {
        q.Close();
        q.setSql(QStringLiteral("SELECT * FROM ") + AA004_01USUAR_ASSPAD +
                 QStringLiteral(" WHERE CODUSUARIO = :CODUSUARIO AND PREFIXO = :PREFIXO"));
        bool ok = false;
        const qlonglong usuario = Rotinasgerais::Trim(codUsuario).toLongLong(&ok);
        if (!ok)
            throw Rotinasgerais::Erro(QStringLiteral("código de usuário inválido: '") + codUsuario + QLatin1Char('\''));
        q.ParamByName(QStringLiteral("CODUSUARIO")).setAsInteger(usuario);
        q.ParamByName(QStringLiteral("PREFIXO")).setAsString(codRelatorio);
        q.Open();
        q.First();
        existe = !q.Eof();
    } catch (const std::exception& e) {
        const QString msg = QStringLiteral("erro rotina Tdmdbapl::ExisteRelotPreviPrefixo: ") + Mensagem(e);
        const QStringList linhas = q.SQL();
        FechaQueryGenerico(ds);
        if (RelataErroSql) RelataErroSql(msg, linhas);
        throw Rotinasgerais::Erro(msg);
    }
    FechaQueryGenerico(ds);
    return existe;
}

void Tdmdbapl::InsereRelatorioPrevisto(const QString& codUsuario, const QString& codRelatorio) {
    PreencheTabelasApl::EntradaRelatorio entrada;
    if (!PreencheTabelasApl::PegaRelatorioPorCodigo(codRelatorio, entrada)) RelatorioNaoLocalizado(codRelatorio);
    MontaInsertRelatorioPrevisto(ProximoCodigo(AA004_01USUAR_ASSPAD), codUsuario, entrada, ListaSql, ListaAux);
    EnviaComandoDb(ListaSql);
}
