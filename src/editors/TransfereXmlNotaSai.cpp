// The transfer of imported NF-e output notes (see the header for the rules).

#include "editors/TransfereXmlNotaSai.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "db/query/TransfXmlComum.h"
#include "fb/Query.h"
#include "fb/StoredProc.h"
#include "db/xmlstore/VarDbImpXML2.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace Geralbrevanton;

namespace {

QString T(const char* nome) { return QLatin1String(nome); }

// A failure of the note in hand, with the text the user reads.
[[noreturn]] void Recusa(const QString& texto) { throw Rotinasgerais::Erro(texto); }

// A whole number the store keeps as text (model, number, key): digits only,
// blanks at both ends aside.
qint64 Inteiro(const QString& texto, const QString& nome) {
    const QString t = texto.trimmed();
    bool ok = !t.isEmpty();
    for (QChar c : t) ok = ok && c.isDigit() && c.unicode() < 128;
    const qint64 n = ok ? t.toLongLong(&ok) : 0;
    if (!ok) Recusa(nome + QStringLiteral(" não é um número: '") + texto + QLatin1Char('\''));
    return n;
}

fb::Value TextoOuNulo(const QString& t) { return t.isEmpty() ? fb::Value() : fb::Value(t); }

}  // namespace

// The run's statements, prepared once on the audit connection and bound for
// every row.
struct TransfereXmlNotaSai::Comandos {
    Comandos(fb::Database& db, fb::Transaction* tr)
        : emitente(db, tr), insEmitente(db, tr), insNota(db, tr), produto(db, tr), produtoSemUnidade(db, tr),
          tributacoes(db, tr), insProduto(db, tr), insTributacao(db, tr), insItem(db, tr), genNota(db, tr),
          genProduto(db, tr), genTributacao(db, tr), itens(db, tr), emitenteXml(db, tr), destinatarioXml(db, tr),
          reservaNotas(db, tr) {
        // Note keys and item keys come from their tables' generators in one
        // step: the last of as many new values as asked of each.
        // The store's rows are read once, in order: no row is kept behind.
        for (fb::Query* q : {&itens, &emitenteXml, &destinatarioXml}) q->setUniDirectional(true);
        reservaNotas.setSql(QStringLiteral("SELECT GEN_ID( ") + Rotinasfirebird::NomeGenerator(AUD_SAI000_NOTAS) +
                            QStringLiteral(", CAST( :NOTAS AS INTEGER ) ), GEN_ID( ") + Rotinasfirebird::NomeGenerator(AUD_SAI001_ITENS) +
                            QStringLiteral(", CAST( :N AS INTEGER ) ) FROM RDB$DATABASE"));
        // The store lives in the audit file: its parties and items are read
        // on the same connection, for a range of notes at a time (the item
        // columns of the store's item view, from the item and its ICMS
        // group).
        itens.setSql(QStringLiteral("SELECT A.CODIGONFE, A.CODIGO, A.NITEM, A.XPROD, A.UCOM, A.NCM, A.QCOM, A.VUNCOM, "
                                    "A.VPROD, A.VOUTRO, A.CFOP, B.CST FROM ") +
                     T(TabXml::X111_PROD) + QStringLiteral(" A LEFT OUTER JOIN ") + T(TabXml::X150_DET_ICMS) +
                     QStringLiteral(" B ON ( B.CODIGOITEM = A.CODIGO ) WHERE A.CODIGONFE BETWEEN :PRIMEIRA AND :ULTIMA"));
        emitenteXml.setSql(QStringLiteral("SELECT * FROM ") + T(TabXml::X010_EMIT) +
                           QStringLiteral(" WHERE CODIGONFE BETWEEN :PRIMEIRA AND :ULTIMA"));
        destinatarioXml.setSql(QStringLiteral("SELECT * FROM ") + T(TabXml::X014_DEST) +
                               QStringLiteral(" WHERE CODIGONFE BETWEEN :PRIMEIRA AND :ULTIMA"));
        emitente.setSql(QStringLiteral("SELECT CODIGO FROM ") + AUD_04_EMIT_DESTIN + QStringLiteral(" WHERE CODIGO = :CODIGO"));
        insEmitente.setSql(QStringLiteral("INSERT INTO ") + AUD_04_EMIT_DESTIN +
                           QStringLiteral(" ( CODIGO, INSCRICAO, CNPJ, NOME, FANTASIA, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
                                          "END_NUMERO, END_COMPLEM, END_BAIRRO, END_CEP, END_MUNICIPIO, END_UF ) VALUES ( "
                                          ":CODIGO, :INSCRICAO, :CNPJ, :NOME, :FANTASIA, NULL, :END_LOGRAD_NOME, "
                                          ":END_NUMERO, :END_COMPLEM, :END_BAIRRO, :END_CEP, :END_MUNICIPIO, :END_UF )"));
        insNota.setSql(QStringLiteral("INSERT INTO ") + AUD_SAI000_NOTAS +
                       QStringLiteral(" ( CODIGO, CODIGOESTAB, DATAEMISSAO, DATASAIDA, CODDOCTOFISCAL, NUMEROINI, "
                                      "DESTINATARIO, VLRTOTNOTA, IMPXML_CODIGONFE, IMPXML_CODIMPORTA, NATOP, CHAVE_NFE ) "
                                      "VALUES ( :CODIGO, :CODIGOESTAB, :DATAEMISSAO, :DATASAIDA, :CODDOCTOFISCAL, "
                                      ":NUMEROINI, :DESTINATARIO, :VLRTOTNOTA, :IMPXML_CODIGONFE, :IMPXML_CODIMPORTA, "
                                      ":NATOP, :CHAVE_NFE )"));
        // Of two products alike, the older.
        produto.setSql(QStringLiteral("SELECT MIN( CODIGO ) FROM ") + AUD_11_CADPROD +
                       QStringLiteral(" WHERE DESCRICAO = :DESCRICAO AND UNIDADE = :UNIDADE"));
        produtoSemUnidade.setSql(QStringLiteral("SELECT MIN( CODIGO ) FROM ") + AUD_11_CADPROD +
                                 QStringLiteral(" WHERE DESCRICAO = :DESCRICAO AND UNIDADE IS NULL"));
        tributacoes.setSql(QStringLiteral("SELECT CODIGO, DATA_INI_VIG, DATA_FIM_VIG FROM ") + AUD_11_CADPRODTRIB +
                           QStringLiteral(" WHERE CODPRODSERV = :PRODUTO"));
        insProduto.setSql(QStringLiteral("INSERT INTO ") + AUD_11_CADPROD +
                          QStringLiteral(" ( CODIGO, DESCRICAO, UNIDADE, NCM ) VALUES ( :CODIGO, :DESCRICAO, :UNIDADE, :NCM )"));
        insTributacao.setSql(QStringLiteral("INSERT INTO ") + AUD_11_CADPRODTRIB +
                             QStringLiteral(" ( CODIGO, CODPRODSERV, DATA_INI_VIG, DATA_FIM_VIG, RED_BC, ALIQUOTA, COD_MVA, "
                                            "COD_CATEGORIA, NCM, COD_SUBGRUPO ) VALUES ( :CODIGO, :CODPRODSERV, :INICIO, "
                                            ":FIM, 0, :ALIQUOTA, NULL, NULL, :NCM, NULL )"));
        insItem.setSql(QStringLiteral("INSERT INTO ") + AUD_SAI001_ITENS +
                       QStringLiteral(" ( CODIGO, CODIGONOTA, COD_PROD_TRIB, CODPRODSERV, QUANTIDADE, VALORUNITPROD, "
                                      "VALORPRODUTO, OUTRAS, NUMORDEMITEM, CFOP, CST, DEPTO, CONTROLE ) VALUES ( :CODIGO, "
                                      ":CODIGONOTA, :COD_PROD_TRIB, :CODPRODSERV, :QUANTIDADE, :VALORUNITPROD, "
                                      ":VALORPRODUTO, :OUTRAS, :NUMORDEMITEM, :CFOP, :CST, 0, NULL )"));
    }
    // The item insert's parameters, in the order of its value list, looked up
    // once: it runs for every item.
    std::vector<fb::Param*> paramItem;
    fb::Param& PItem(int i) {
        if (paramItem.empty())
            for (const char* n : {"CODIGO", "CODIGONOTA", "COD_PROD_TRIB", "CODPRODSERV", "QUANTIDADE", "VALORUNITPROD",
                                  "VALORPRODUTO", "OUTRAS", "NUMORDEMITEM", "CFOP", "CST"})
                paramItem.push_back(&insItem.ParamByName(QLatin1String(n)));
        return *paramItem[size_t(i)];
    }
    // Each table's key procedure on its own call, so none is prepared again.
    int Chave(fb::StoredProc& sp, const QString& tabela) { return Rotinasfirebird::ProximoCodigo(sp, tabela); }

    fb::Query emitente, insEmitente, insNota, produto, produtoSemUnidade, tributacoes, insProduto, insTributacao,
        insItem;
    fb::StoredProc genNota, genProduto, genTributacao;
    fb::Query itens, emitenteXml, destinatarioXml, reservaNotas;
    // Draws notas note keys and itens item keys at once; gives the last of
    // each.
    std::pair<qint64, qint64> Reserva(qint64 notas, qint64 itens) {
        fb::Query& q = reservaNotas;
        q.Close();
        q.ParamByName(QStringLiteral("NOTAS")).setAsInteger(notas);
        q.ParamByName(QStringLiteral("N")).setAsInteger(itens);
        q.Open();
        const qint64 nota = q.Fields(0).AsInt64();
        const qint64 item = q.Fields(1).AsInt64();
        q.Close();
        return {nota, item};
    }
    // The keys drawn for the listed notes of one range, handed out in the
    // order the notes are written: one draw per range instead of one per
    // note. A key left over when a note fails is a gap, as a key drawn for a
    // failed note always was.
    std::vector<int> linhasDaFaixa;  // listed rows of each range
    std::vector<qint64> chavesListadas;  // the listed rows' note keys
    int faixaReservada = -1;
    qint64 proximaNota = 0, ultimaNota = -1, proximoItem = 0, ultimoItem = -1;
    // A new note key and the first of n new item keys (0 when n is 0).
    std::pair<qint64, qint64> Chaves(int faixa, int n) {
        if (faixa != faixaReservada && faixa >= 0 && size_t(faixa) < linhasDaFaixa.size()) {
            faixaReservada = faixa;
            qint64 itens = 0;
            const Faixa& f = faixas[size_t(faixa)];
            for (qint64 k : chavesListadas)
                if (k >= f.primeira && k <= f.ultima) {
                    const auto achou = itensDe.constFind(k);
                    if (achou != itensDe.cend()) itens += qint64(achou->size());
                }
            const qint64 notas = linhasDaFaixa[size_t(faixa)];
            const auto [nota, item] = Reserva(notas, itens);
            proximaNota = nota - notas + 1;
            ultimaNota = nota;
            proximoItem = item - itens + 1;
            ultimoItem = item;
        }
        if (faixa == faixaReservada && proximaNota <= ultimaNota && proximoItem + n - 1 <= ultimoItem) {
            const qint64 item = n > 0 ? proximoItem : 0;
            proximoItem += n;
            return {proximaNota++, item};
        }
        const auto [nota, item] = Reserva(1, n);
        return {nota, n > 0 ? item - n + 1 : 0};
    }

    // What the run learnt of the register, so a party, a product or a
    // product's taxation rows are read once. What a note added is forgotten
    // when its unit is undone.
    struct Tributacao {
        qint64 codigo;
        QDate inicio, fim;
    };
    QSet<qint64> partes;
    QHash<QString, qint64> produtos;  // description + '\x01' + unit
    QHash<qint64, QVector<Tributacao>> tributacoesDe;
    QList<qint64> partesDaNota, tributadosNaNota;
    QStringList produtosDaNota;
    void IniciaNota() {
        partesDaNota.clear();
        tributadosNaNota.clear();
        produtosDaNota.clear();
    }
    // The store's rows of the notes of one range of keys: the parties of
    // each note and its items in the order of their numbers.
    struct ItemXml {
        QString xprod, ucom, ncm, cfop, cst;
        QString nitemTexto;
        qint64 nitem = 0, codigo = 0;
        fb::Value qcom, vuncom, vprod, voutro;
    };
    struct Faixa {
        qint64 primeira = 0, ultima = 0;
    };
    std::vector<Faixa> faixas;
    QHash<qint64, int> faixaDe;  // note key -> its range
    int faixaEmitentes = -1, faixaDestinatarios = -1, faixaItens = -1;
    QHash<qint64, TInfEmitDest2> emitentes, destinatarios;
    QHash<qint64, std::vector<ItemXml>> itensDe;
    void LeFaixa(fb::Query& q, const Faixa& f, const std::function<void(qint64)>& linha) {
        q.Close();
        q.ParamByName(QStringLiteral("PRIMEIRA")).setAsInteger(f.primeira);
        q.ParamByName(QStringLiteral("ULTIMA")).setAsInteger(f.ultima);
        q.Open();
        try {
            const int c = q.FieldIndex(QStringLiteral("CODIGONFE"));
            for (; !q.Eof(); q.Next()) {
                const qint64 nota = q.Fields(c).AsInt64();
                if (faixaDe.value(nota, -1) >= 0) linha(nota);
            }
        } catch (...) {
            q.Close();
            throw;
        }
        q.Close();
    }
    // The issuers or the recipients of the range's notes, read when a note
    // of the range first needs one.
    const QHash<qint64, TInfEmitDest2>& PartesDaFaixa(int n, bool destinatario) {
        int& lida = destinatario ? faixaDestinatarios : faixaEmitentes;
        QHash<qint64, TInfEmitDest2>& destino = destinatario ? destinatarios : emitentes;
        if (lida == n) return destino;
        lida = -1;
        destino.clear();
        fb::Query& q = destinatario ? destinatarioXml : emitenteXml;
        LeFaixa(q, faixas[size_t(n)], [&q, &destino](qint64 nota) {
            if (destino.contains(nota)) return;  // one party per note: the first row
            TInfEmitDest2 p;
            p.PreencheDoDataSet(q);
            destino.insert(nota, p);
        });
        lida = n;
        return destino;
    }
    void ItensDaFaixa(int n) {
        if (faixaItens == n) return;
        faixaItens = -1;
        itensDe.clear();
        fb::Query& q = itens;
        // The columns in the order of the statement.
        enum { kNota, kCodigo, kNitem, kXprod, kUcom, kNcm, kQcom, kVuncom, kVprod, kVoutro, kCfop, kCst };
        LeFaixa(q, faixas[size_t(n)], [&q, this](qint64 nota) {
            ItemXml i;
            i.codigo = q.Fields(kCodigo).AsInt64();
            i.nitem = q.Fields(kNitem).AsInt64();  // NULL: 0, first
            i.nitemTexto = q.Fields(kNitem).AsString();
            i.xprod = q.Fields(kXprod).AsString();
            i.ucom = q.Fields(kUcom).AsString();
            i.ncm = q.Fields(kNcm).AsString();
            i.cfop = q.Fields(kCfop).AsString();
            i.cst = q.Fields(kCst).AsString();
            i.qcom = q.Fields(kQcom).value();
            i.vuncom = q.Fields(kVuncom).value();
            i.vprod = q.Fields(kVprod).value();
            i.voutro = q.Fields(kVoutro).value();
            itensDe[nota].push_back(std::move(i));
        });
        // Each note's items in the order of their numbers.
        for (auto& v : itensDe)
            std::sort(v.begin(), v.end(), [](const ItemXml& a, const ItemXml& b) {
                return std::pair{a.nitem, a.codigo} < std::pair{b.nitem, b.codigo};
            });
        faixaItens = n;
    }

    void DesfazNota() {
        for (qint64 p : partesDaNota) partes.remove(p);
        for (const QString& k : produtosDaNota) produtos.remove(k);
        // Read again from the register when next needed.
        for (qint64 p : tributadosNaNota) tributacoesDe.remove(p);
    }
};

TransfereXmlNotaSai::TransfereXmlNotaSai(Tdmarquivos& dm, LeParte leParte) : dm_(dm), leParte_(std::move(leParte)) {}

TransfereXmlNotaSai::~TransfereXmlNotaSai() = default;

ResultadoTransfXmlSai TransfereXmlNotaSai::Executa(fb::Query& notas, const QString& codigoEstab, fb::Decimal aliquota,
                                                   const std::function<void(int)>& progresso) {
    ResultadoTransfXmlSai r;
    if (!dm_.db() || !dm_.tr()) Recusa(QStringLiteral("banco de dados da auditoria não atribuído"));
    c_ = std::make_unique<Comandos>(*dm_.db(), dm_.tr());
    MontaFaixas(notas);
    int ordem = 0;
    ConfirmacaoAgrupada grupos([this] { return dm_.tr(); }, NotasPorConfirmacao, SegundosPorConfirmacao);
    for (notas.First(); !notas.Eof(); notas.Next()) {
        ++ordem;
        fase_ = QStringLiteral("EMITENTE DESTINATARIO");
        if (progresso) progresso(ordem);
        c_->IniciaNota();
        try {
            // Each note its own savepoint; the commit comes with the group.
            dm_.Unidade([&] { TransfereNota(notas, codigoEstab, aliquota); }, false);
            ++r.transferidas;
            grupos.Conta();
        } catch (const std::exception& e) {
            c_->DesfazNota();
            ++r.falhas;
            const QString nota = notas.FieldByName(QStringLiteral("NNF")).AsString();
            const QString codigo = notas.FieldByName(QStringLiteral("CODIGONFE")).AsString();
            r.erros << QStringLiteral("ERRO ROTINA TFrEditaNotaSai::Button2Click, FASE ") + fase_ + QStringLiteral("\n ") +
                           QStringLiteral("nota ") + nota + QStringLiteral(" (CODIGONFE ") + codigo + QStringLiteral("): ") +
                           consulta::TextoDoErro(e);
        }
        grupos.ConfirmaSeDevido();
    }
    grupos.Confirma();
    c_.reset();
    return r;
}

void TransfereXmlNotaSai::TransfereNota(fb::Query& notas, const QString& codigoEstab, fb::Decimal aliquota) {
    const auto campo = [&notas](const char* nome) { return notas.FieldByName(QLatin1String(nome)); };
    const QString codigoNfe = campo("CODIGONFE").AsString();
    const bool saida = campo("TPNF").AsString().trimmed() == QLatin1String("1");
    const QDate emissao = campo("DEMI").AsDate();
    if (!emissao.isValid()) Recusa(QStringLiteral("nota sem data de emissão"));

    // A consumer sale (NFC-e) need not name its buyer.
    const bool nfce = campo("MOD").AsString().trimmed() == QLatin1String("65");
    const qint64 destinatario = Contraparte(codigoNfe, saida, saida && nfce);

    fase_ = QStringLiteral("ABRE ITENS");
    // The items in the order of their numbers in the note.
    const qint64 chaveNfe = Inteiro(codigoNfe, QStringLiteral("CODIGONFE"));
    c_->ItensDaFaixa(c_->faixaDe.value(chaveNfe));
    static const std::vector<Comandos::ItemXml> semItens;
    const auto daNota = std::as_const(c_->itensDe).find(chaveNfe);
    const std::vector<Comandos::ItemXml>& itens = daNota == c_->itensDe.cend() ? semItens : *daNota;
    // Sorted by number: the last item has the highest.
    if (const QString motivo = MotivoItensDemais(qsizetype(itens.size()), itens.empty() ? 0 : itens.back().nitem);
        !motivo.isEmpty())
        Recusa(motivo);

    fase_ = QStringLiteral("CADASTRA NOTA");
    const auto [nota, primeiroItem] = c_->Chaves(c_->faixaDe.value(chaveNfe, -1), int(itens.size()));
    qint64 proximoItem = primeiroItem;
    fb::Query& n = c_->insNota;
    n.ParamByName(QStringLiteral("CODIGO")).setAsInteger(nota);
    n.ParamByName(QStringLiteral("CODIGOESTAB")).setAsInteger(Inteiro(codigoEstab, QStringLiteral("código do estabelecimento")));
    n.ParamByName(QStringLiteral("DATAEMISSAO")).setAsDate(emissao);
    // The exit date is the emission date.
    n.ParamByName(QStringLiteral("DATASAIDA")).setAsDate(emissao);
    n.ParamByName(QStringLiteral("CODDOCTOFISCAL")).setAsInteger(Inteiro(campo("MOD").AsString(), QStringLiteral("modelo")));
    n.ParamByName(QStringLiteral("NUMEROINI")).setAsInteger(Inteiro(campo("NNF").AsString(), QStringLiteral("número da nota")));
    n.ParamByName(QStringLiteral("DESTINATARIO")).setAsInteger(destinatario);
    n.ParamByName(QStringLiteral("VLRTOTNOTA")).value = campo("TOT_VNF").value();
    n.ParamByName(QStringLiteral("IMPXML_CODIGONFE")).setAsInteger(Inteiro(codigoNfe, QStringLiteral("CODIGONFE")));
    n.ParamByName(QStringLiteral("IMPXML_CODIMPORTA")).value = campo("CODIMPORTACAO").value();
    n.ParamByName(QStringLiteral("NATOP")).value = TextoOuNulo(campo("NATOP").AsString());
    n.ParamByName(QStringLiteral("CHAVE_NFE")).value = TextoOuNulo(campo("ID").AsString());
    n.ExecSQL();

    for (const Comandos::ItemXml& item : itens) {
        fase_ = QStringLiteral("VERIFICA PRODUTO CADASTRADO");
        const QString& descricao = item.xprod;
        if (descricao.trimmed().isEmpty()) Recusa(QStringLiteral("ítem sem descrição do produto"));
        const QString unidade = item.ucom.trimmed();
        const QString& ncm = item.ncm;
        const QString chaveProduto = descricao + QLatin1Char('\x01') + unidade;
        qint64 achado = c_->produtos.value(chaveProduto, 0);
        if (!achado) {
            fb::Query& p = unidade.isEmpty() ? c_->produtoSemUnidade : c_->produto;
            p.Close();
            p.ParamByName(QStringLiteral("DESCRICAO")).setAsString(descricao);
            if (!unidade.isEmpty()) p.ParamByName(QStringLiteral("UNIDADE")).setAsString(unidade);
            p.Open();
            achado = p.Eof() ? 0 : p.Fields(0).AsInt64();  // NULL: none
            p.Close();
            // Only a product already in the register is remembered here;
            // a new one is remembered once it is written.
            if (achado) c_->produtos.insert(chaveProduto, achado);
        }
        qint64 produto = achado, tributacao = 0;
        if (achado) {
            fase_ = QStringLiteral("VERIFICA SE PRODUTO TRIBUTO CADASTRADO");
            tributacao = TributacaoDoProduto(produto, emissao, ncm, aliquota);
        } else {
            fase_ = QStringLiteral("CADASTRA PRODUTO");
            produto = c_->Chave(c_->genProduto, AUD_11_CADPROD);
            fb::Query& ip = c_->insProduto;
            ip.ParamByName(QStringLiteral("CODIGO")).setAsInteger(produto);
            ip.ParamByName(QStringLiteral("DESCRICAO")).setAsString(descricao);
            ip.ParamByName(QStringLiteral("UNIDADE")).value = TextoOuNulo(unidade);
            ip.ParamByName(QStringLiteral("NCM")).value = TextoOuNulo(ncm);
            ip.ExecSQL();
            c_->produtos.insert(chaveProduto, produto);
            c_->produtosDaNota << chaveProduto;
            c_->tributacoesDe.insert(produto, {});
            c_->tributadosNaNota << produto;
            fase_ = QStringLiteral("CADASTRA PRODUTO TRIBUTO");
            tributacao = TributacaoDoProduto(produto, emissao, ncm, aliquota);
        }
        fase_ = QStringLiteral("CADASTRA ITENS DA NOTA");
        Comandos& c = *c_;
        c.PItem(0).setAsInteger(proximoItem++);
        c.PItem(1).setAsInteger(nota);
        c.PItem(2).setAsInteger(tributacao);
        c.PItem(3).setAsInteger(produto);
        c.PItem(4).value = item.qcom;
        c.PItem(5).value = item.vuncom;
        c.PItem(6).value = item.vprod;
        c.PItem(7).value = item.voutro;
        c.PItem(8).value = TextoOuNulo(item.nitemTexto);
        c.PItem(9).value = TextoOuNulo(item.cfop);
        c.PItem(10).value = TextoOuNulo(item.cst);
        c.insItem.ExecSQL();
    }
}

void TransfereXmlNotaSai::MontaFaixas(fb::Query& notas) {
    // Ranges of note keys read together: at most kNotasPorFaixa listed notes,
    // spanning at most kLarguraFaixa keys, so notes already transferred or
    // not listed in between cost little.
    constexpr int kNotasPorFaixa = 200;
    constexpr qint64 kLarguraFaixa = 2000;
    std::vector<qint64>& chaves = c_->chavesListadas;
    chaves.clear();
    for (notas.First(); !notas.Eof(); notas.Next()) {
        const QString t = notas.FieldByName(QStringLiteral("CODIGONFE")).AsString().trimmed();
        bool ok = !t.isEmpty();
        for (QChar ch : t) ok = ok && ch.isDigit() && ch.unicode() < 128;
        const qint64 k = ok ? t.toLongLong(&ok) : 0;
        if (ok) chaves.push_back(k);  // a key that is no number fails with its note
    }
    std::vector<qint64> unicas = chaves;
    std::sort(unicas.begin(), unicas.end());
    unicas.erase(std::unique(unicas.begin(), unicas.end()), unicas.end());
    c_->faixas.clear();
    c_->faixaDe.clear();
    int naFaixa = 0;
    for (qint64 k : unicas) {
        if (c_->faixas.empty() || naFaixa >= kNotasPorFaixa || k - c_->faixas.back().primeira >= kLarguraFaixa) {
            c_->faixas.push_back({k, k});
            naFaixa = 0;
        }
        c_->faixas.back().ultima = k;
        ++naFaixa;
        c_->faixaDe.insert(k, int(c_->faixas.size()) - 1);
    }
    c_->linhasDaFaixa.assign(c_->faixas.size(), 0);
    for (qint64 k : chaves) ++c_->linhasDaFaixa[size_t(c_->faixaDe.value(k))];
}

TInfEmitDest2 TransfereXmlNotaSai::Parte(const QString& codigoNfe, bool destinatario) {
    if (leParte_) return leParte_(codigoNfe, destinatario);
    // The party's row of the store, read as the store's own reader does.
    const qint64 chaveNfe = Inteiro(codigoNfe, QStringLiteral("CODIGONFE"));
    return c_->PartesDaFaixa(c_->faixaDe.value(chaveNfe), destinatario).value(chaveNfe);
}

qint64 TransfereXmlNotaSai::Contraparte(const QString& codigoNfe, bool destinatario, bool consumidor) {
    TInfEmitDest2 parte = Parte(codigoNfe, destinatario);
    QString chaveTexto = parte.CnpjOuCpf().trimmed();
    if ((!parte.Ok || chaveTexto.isEmpty()) && consumidor) {
        // The final consumer: one register row for every sale without a
        // buyer, in the issuer's place.
        const TInfEmitDest2 emitente = Parte(codigoNfe, false);
        parte = TInfEmitDest2();
        parte.Ok = true;
        parte.XNome = QLatin1String(kNomeConsumidorFinal);
        parte.XMun = emitente.XMun;
        parte.Uf = emitente.Uf;
        chaveTexto = QString::number(kCodigoConsumidorFinal);
    }
    if (!parte.Ok || chaveTexto.isEmpty())
        Recusa(QStringLiteral("a nota não traz CNPJ nem CPF do ") +
               (destinatario ? QStringLiteral("destinatário") : QStringLiteral("emitente")));
    const qint64 chave = Inteiro(chaveTexto, QStringLiteral("CNPJ/CPF da contraparte"));
    if (c_->partes.contains(chave)) return chave;
    fb::Query& e = c_->emitente;
    e.Close();
    e.ParamByName(QStringLiteral("CODIGO")).setAsInteger(chave);
    e.Open();
    const bool cadastrado = !e.Eof();
    e.Close();
    if (!cadastrado) {
        fase_ = QStringLiteral("CADASTRA EMITENTE DESTINATARIO");
        fb::Query& i = c_->insEmitente;
        i.ParamByName(QStringLiteral("CODIGO")).setAsInteger(chave);
        i.ParamByName(QStringLiteral("INSCRICAO")).setAsInteger(Inteiro(parte.InscEstadualSoDigitos(), QStringLiteral("inscrição")));
        const QString cnpj = parte.Cnpj.trimmed();
        if (cnpj.isEmpty())
            i.ParamByName(QStringLiteral("CNPJ")).Clear();
        else
            i.ParamByName(QStringLiteral("CNPJ")).setAsInteger(Inteiro(cnpj, QStringLiteral("CNPJ")));
        i.ParamByName(QStringLiteral("NOME")).value = TextoOuNulo(parte.XNome);
        i.ParamByName(QStringLiteral("FANTASIA")).value = TextoOuNulo(parte.XFant);
        i.ParamByName(QStringLiteral("END_LOGRAD_NOME")).value = TextoOuNulo(parte.XLgr);
        i.ParamByName(QStringLiteral("END_NUMERO")).value = TextoOuNulo(parte.Nro);
        i.ParamByName(QStringLiteral("END_COMPLEM")).value = TextoOuNulo(parte.XCpl);
        i.ParamByName(QStringLiteral("END_BAIRRO")).value = TextoOuNulo(parte.XBairro);
        i.ParamByName(QStringLiteral("END_CEP")).value = TextoOuNulo(parte.Cep);
        i.ParamByName(QStringLiteral("END_MUNICIPIO")).value = TextoOuNulo(parte.XMun);
        i.ParamByName(QStringLiteral("END_UF")).value = TextoOuNulo(parte.Uf);
        i.ExecSQL();
        c_->partesDaNota << chave;
    }
    c_->partes.insert(chave);
    return chave;
}

qint64 TransfereXmlNotaSai::TributacaoDoProduto(qint64 produto, const QDate& data, const QString& ncm, fb::Decimal aliquota) {
    auto achou = c_->tributacoesDe.find(produto);
    if (achou == c_->tributacoesDe.end()) {
        QVector<Comandos::Tributacao> linhas;
        fb::Query& t = c_->tributacoes;
        t.Close();
        t.ParamByName(QStringLiteral("PRODUTO")).setAsInteger(produto);
        t.Open();
        for (; !t.Eof(); t.Next()) linhas.push_back({t.Fields(0).AsInt64(), t.Fields(1).AsDate(), t.Fields(2).AsDate()});
        t.Close();
        achou = c_->tributacoesDe.insert(produto, linhas);
    }
    // In force: started on or before the date and not ended before it; of
    // overlapping rows the one that started last (then the higher key).
    std::optional<qint64> vigente;
    QDate inicioVigente;
    QDate fimAnterior, inicioSeguinte;
    for (const Comandos::Tributacao& l : *achou) {
        const QDate& ini = l.inicio;
        const QDate& fim = l.fim;
        if (!ini.isValid()) continue;
        if (ini <= data && (!fim.isValid() || fim >= data)) {
            if (!vigente || ini > inicioVigente || (ini == inicioVigente && l.codigo > *vigente)) {
                vigente = l.codigo;
                inicioVigente = ini;
            }
        } else if (fim.isValid() && fim < data) {
            if (!fimAnterior.isValid() || fim > fimAnterior) fimAnterior = fim;
        } else if (ini > data) {
            if (!inicioSeguinte.isValid() || ini < inicioSeguinte) inicioSeguinte = ini;
        }
    }
    if (vigente) return *vigente;
    QDate inicio = fimAnterior.isValid() ? fimAnterior.addDays(1) : QDate(2000, 1, 1);
    if (inicio > data) inicio = data;
    const QDate fim = inicioSeguinte.isValid() ? inicioSeguinte.addDays(-1) : QDate();
    const qint64 codigo = CadastraProdutoTributo(produto, inicio, fim, ncm, aliquota);
    c_->tributacoesDe[produto].push_back({codigo, inicio, fim});
    c_->tributadosNaNota << produto;
    return codigo;
}

qint64 TransfereXmlNotaSai::CadastraProdutoTributo(qint64 produto, const QDate& inicio, const QDate& fim, const QString& ncm,
                                           fb::Decimal aliquota) {
    const qint64 codigo = c_->Chave(c_->genTributacao, AUD_11_CADPRODTRIB);
    fb::Query& i = c_->insTributacao;
    i.ParamByName(QStringLiteral("CODIGO")).setAsInteger(codigo);
    i.ParamByName(QStringLiteral("CODPRODSERV")).setAsInteger(produto);
    i.ParamByName(QStringLiteral("INICIO")).setAsDate(inicio);
    i.ParamByName(QStringLiteral("FIM")).setAsDate(fim);
    i.ParamByName(QStringLiteral("ALIQUOTA")).setAsDecimal(aliquota);
    i.ParamByName(QStringLiteral("NCM")).value = TextoOuNulo(ncm);
    i.ExecSQL();
    return codigo;
}
