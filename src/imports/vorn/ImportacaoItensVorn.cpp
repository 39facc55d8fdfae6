// The checked import of an aligned Vorn item report (see the header).

#include "imports/vorn/ImportacaoItensVorn.h"

#include "common/EsperaGravacao.h"
#include "common/ReservaImportacao.h"
#include "common/TFrAguarde.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "fb/StoredProc.h"
#include "imports/vorn/RelatorioVorn.h"
#include "text/BrFormat.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <exception>
#include <optional>

namespace vorn {

namespace {

const QString kTabela = QStringLiteral("AX001_ITEMS_MOV");
// What names an item of the report: its ID, page, date, document and item
// number, by their places among the fields of an aligned line.
const int kChave[] = {0, 1, 2, 4, 7};
const QString kCondicaoChave = QStringLiteral(
    "ID IS NOT DISTINCT FROM ? AND FOLHA IS NOT DISTINCT FROM ? AND DATA IS NOT DISTINCT FROM ? AND NUMDOC IS NOT "
    "DISTINCT FROM ? AND ITEM IS NOT DISTINCT FROM ?");
std::vector<fb::Value> Chave(const std::vector<fb::Value>& valores) {
    std::vector<fb::Value> r;
    for (int i : kChave) r.push_back(valores.at(size_t(i)));
    return r;
}
// DECIMAL(16,3): thirteen whole digits.
constexpr int64_t kLimiteValor = 10000000000000LL * 1000;

// One aligned line at a time, decoded from the Windows code page; the line
// end is not part of the line.
class Linhas {
public:
    explicit Linhas(const QString& nome) : nome_(nome) {}
    bool Abre() {
        linhas_.emplace(nome_);
        return linhas_->Aberto();
    }
    bool Proxima(QString& linha) {
        QByteArrayView b;
        if (!linhas_ || !linhas_->Proxima(b)) return false;
        linha = text::Cp1252::decode(b.data(), b.size());
        return true;
    }
    // Whether the line last read had a line end after it.
    bool FimDeLinha() const { return !linhas_ || linhas_->FimDeLinha(); }
    // What the reading found beside the lines, but the last line without
    // its end, which the import names by its own rule (a blank one is none).
    QStringList Avisos() const {
        QStringList avisos;
        if (!linhas_) return avisos;
        const text::RelatorioLeitura& r = linhas_->Relatorio();
        for (const QString& a : r.Avisos())
            if (a != text::AvisoUltimaLinhaSemFim(r.UltimaSemFim())) avisos << a;
        return avisos;
    }

private:
    QString nome_;
    std::optional<text::LeitorLinhas> linhas_;
};

bool Branca(const QString& linha) { return Rotinasgerais::Trim(linha).isEmpty(); }

bool SoDigitos(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QString Entre(const QString& t) { return QStringLiteral("'") + t + QStringLiteral("'"); }

}  // namespace

const std::vector<CampoAlinhadoVorn>& CamposAlinhadosVorn() {
    using T = TipoCampoVorn;
    static const std::vector<CampoAlinhadoVorn> campos = {
        {"ID", 1, 15, T::Inteiro, 0},         {"FOLHA", 16, 15, T::Inteiro, 0},
        {"DATA", 31, 15, T::Data, 0},         {"CFOP", 46, 15, T::Texto, 10},
        {"NUMDOC", 61, 15, T::Texto, 10},     {"NCM", 76, 15, T::Texto, 10},
        {"COD_PROD", 91, 15, T::Texto, 20},   {"ITEM", 106, 15, T::Inteiro, 0},
        {"DESCRICAO", 123, 65, T::Texto, 100}, {"VLITEM", 188, 15, T::Valor, 0},
        {"VLDESCONTO", 203, 15, T::Valor, 0}, {"BCICMS", 218, 15, T::Valor, 0},
        {"ALIQUTIL", 233, 15, T::Valor, 0},   {"ICMSINF", 248, 15, T::Valor, 0},
        {"BCICMSCOR", 263, 15, T::Valor, 0},  {"REDBC", 278, 15, T::Valor, 0},
        {"VLREDBC", 293, 15, T::Valor, 0},    {"ALIQCOR", 308, 15, T::Valor, 0},
        {"ICMSCALC", 323, 15, T::Valor, 0},   {"DIFERENCA", 338, 15, T::Valor, 0},
    };
    return campos;
}

QStringList LeLinhaAlinhadaVorn(const QString& linha, std::vector<fb::Value>& valores) {
    QStringList motivos;
    valores.clear();
    if (linha.size() != kLarguraAlinhada) {
        motivos << QStringLiteral("largura de %1 colunas, não %2").arg(linha.size()).arg(kLarguraAlinhada);
        return motivos;
    }
    if (!linha.mid(120, 2).trimmed().isEmpty())
        motivos << QStringLiteral("colunas 121-122 não estão em branco: ") + Entre(linha.mid(120, 2));
    for (const CampoAlinhadoVorn& c : CamposAlinhadosVorn()) {
        const QString coluna = QString::fromLatin1(c.coluna);
        const QString t = Rotinasgerais::Trim(linha.mid(c.inicio - 1, c.largura));
        fb::Value v;
        if (t.isEmpty()) {
            // ID, FOLHA and DATA make an item line.
            if (c.inicio <= 31) motivos << coluna + QStringLiteral(" vazio");
            valores.push_back(v);
            continue;
        }
        switch (c.tipo) {
        case TipoCampoVorn::Inteiro: {
            bool ok = SoDigitos(t) && t.size() <= 9;
            if (ok) v = fb::Value(int64_t(t.toLongLong()));
            else motivos << coluna + QStringLiteral(" não é número inteiro: ") + Entre(t);
            break;
        }
        case TipoCampoVorn::Data: {
            QDate d;
            if (text::TryStrToDate(t, d) && t.count(QLatin1Char('/')) == 2 && t.section(QLatin1Char('/'), 2).size() == 4)
                v = fb::Value(d);
            else
                motivos << coluna + QStringLiteral(" inválida: ") + Entre(t);
            break;
        }
        case TipoCampoVorn::Texto:
            if (t.size() > c.maximo)
                motivos << coluna + QStringLiteral(" com %1 caracteres, mais que os %2 da coluna: ").arg(t.size()).arg(c.maximo) +
                               Entre(t);
            else
                v = fb::Value(t);
            break;
        case TipoCampoVorn::Valor:
            try {
                const fb::Decimal d = Rotinasgerais::ValidaValorDigitado(coluna, t, 3);
                if (d.value >= kLimiteValor || d.value <= -kLimiteValor)
                    motivos << coluna + QStringLiteral(" maior que a coluna comporta: ") + Entre(t);
                else
                    v = fb::Value(d);
            } catch (const Rotinasgerais::Erro& e) {
                motivos << e.message();
            }
            break;
        }
        valores.push_back(v);
    }
    return motivos;
}

QString ResumoImportacaoVorn::Texto(const QString& arquivo) const {
    if (naoAbriu) return QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto");
    QString r;
    // Said after the outcome: what the cleanup of an interrupted run did.
    const QString depois = limpeza.isEmpty() ? QString() : QStringLiteral("\n\n") + limpeza.join(QLatin1Char('\n'));
    if (Repetida())
        return QStringLiteral("operação não concluída: nada foi importado\n\narquivo já importado: %1 linhas dele já "
                              "estão na tabela (mesmos ID, FOLHA, DATA, NUMDOC e ITEM)")
                   .arg(repetidas) +
               depois;
    if (interrompida) r = QStringLiteral("importação interrompida: nada foi gravado\n");
    else if (!falha.isEmpty()) r = QStringLiteral("importação falhou, nada foi gravado:\n") + falha + QLatin1Char('\n');
    else if (!recusadas.isEmpty()) r = QStringLiteral("linhas recusadas: nada foi gravado\n");
    else r = QStringLiteral("concluído\n");
    r += QStringLiteral("linhas lidas: %1\nlinhas importadas: %2\nlinhas em branco ignoradas: %3\nlinhas recusadas: %4")
             .arg(lidas)
             .arg(importadas)
             .arg(brancas)
             .arg(recusadas.size());
    if (ultimaSemFim > 0) r += QLatin1Char('\n') + text::AvisoUltimaLinhaSemFim(ultimaSemFim);
    for (const QString& a : avisosLeitura) r += QLatin1Char('\n') + a;
    return r + depois;
}

ImportacaoItensVorn::ImportacaoItensVorn(const fb::ConnectParams& params, const QString& arquivo, QObject* parent)
    : QObject(parent), params_(params), arquivo_(arquivo) {}

void ImportacaoItensVorn::Avisa(const QString& texto, bool agora) {
    const qint64 t = QDateTime::currentMSecsSinceEpoch();
    if (!agora && t - ultimoAviso_ < 40) return;
    ultimoAviso_ = t;
    emit Progresso(texto);
}

bool ImportacaoItensVorn::Confere() {
    Linhas l(arquivo_);
    if (!l.Abre()) {
        Resumo.naoAbriu = true;
        return false;
    }
    QString linha;
    std::vector<fb::Value> valores;
    // The first line of each item: a second line naming the same item would
    // be stored beside it, or, when a report is replaced, delete it.
    QHash<QString, int> itens;
    while (l.Proxima(linha)) {
        if (Interrompe) {
            Resumo.interrompida = true;
            return false;
        }
        ++Resumo.lidas;
        Avisa(QString::number(Resumo.lidas));
        if (Branca(linha)) {
            ++Resumo.brancas;
            continue;
        }
        // A last line without its end is checked as any line (cut short of
        // its width, it is refused), and named.
        if (!l.FimDeLinha()) Resumo.ultimaSemFim = Resumo.lidas;
        const QStringList motivos = LeLinhaAlinhadaVorn(linha, valores);
        if (!motivos.isEmpty()) {
            Resumo.recusadas << QStringLiteral("linha %1: ").arg(Resumo.lidas) + motivos.join(QStringLiteral("; "));
            continue;
        }
        QString item;
        for (const fb::Value& v : Chave(valores)) item += (v.isNull() ? QStringLiteral("\x01") : v.toString()) + QChar(0x1f);
        const auto primeira = itens.constFind(item);
        if (primeira == itens.cend())
            itens.insert(item, Resumo.lidas);
        else
            Resumo.recusadas << QStringLiteral("linha %1: mesmos ID, FOLHA, DATA, NUMDOC e ITEM da linha %2")
                                    .arg(Resumo.lidas)
                                    .arg(*primeira);
    }
    Avisa(QString::number(Resumo.lidas), true);
    Resumo.avisosLeitura = l.Avisos();
    return Resumo.recusadas.isEmpty();
}

bool ImportacaoItensVorn::ContaRepetidas(const fb::ConnectParams& gravacao) {
    fb::Database db(gravacao);
    db.Open();
    {
        fb::Transaction tr(db);
        tr.StartTransaction();
        fb::BoundCommand procura(db, tr, QStringLiteral("SELECT FIRST 1 1 FROM ") + kTabela + QStringLiteral(" WHERE ") +
                                             kCondicaoChave);
        Linhas l(arquivo_);
        if (!l.Abre())
            throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo_ + QStringLiteral(" não pode ser aberto"));
        QString linha;
        std::vector<fb::Value> valores;
        while (l.Proxima(linha)) {
            if (Branca(linha) || !LeLinhaAlinhadaVorn(linha, valores).isEmpty()) continue;
            if (!procura.FirstRow(Chave(valores)).empty()) ++Resumo.repetidas;
        }
        tr.Commit();
    }
    db.Close();
    return Resumo.repetidas > 0;
}

void ImportacaoItensVorn::Grava(const fb::ConnectParams& gravacao) {
    fb::Database db(gravacao);
    db.Open();
    {
        fb::Transaction tr(db);
        // A line that meets another program's open write into the table
        // (the item it replaces, changed and not committed) waits for it a
        // second at a time, hearing the cancel, and asks the user after a
        // while; the wait window names the holder and offers its "Cancela".
        EsperaGravacao espera;
        espera.Continua = ContinuaOuInterrompe(Interrompe);
        espera.Aviso = AvisoNaJanelaAguarde();
        espera.Aplica(tr);
        tr.StartTransaction();
        try {
            QString sql = QStringLiteral("INSERT INTO ") + kTabela + QStringLiteral(" (CODIGO");
            QString marcas = QStringLiteral("?");
            for (const CampoAlinhadoVorn& c : CamposAlinhadosVorn()) {
                sql += QStringLiteral(", ") + QLatin1String(c.coluna);
                marcas += QStringLiteral(", ?");
            }
            sql += QStringLiteral(", CONTROLE) VALUES (") + marcas + QStringLiteral(", NULL)");
            fb::BoundCommand insere(db, tr, sql);
            fb::BoundCommand apaga(db, tr, QStringLiteral("DELETE FROM ") + kTabela + QStringLiteral(" WHERE ") + kCondicaoChave);
            fb::StoredProc chave(db, &tr);
            Linhas l(arquivo_);
            if (!l.Abre()) throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + arquivo_ +
                                                     QStringLiteral(" não pode ser aberto"));
            QString linha;
            std::vector<fb::Value> valores, linhaBanco;
            int n = 0;
            while (l.Proxima(linha)) {
                if (Branca(linha)) continue;
                ++n;
                if (AoGravarLinha) AoGravarLinha(n);
                if (Interrompe) {
                    Resumo.interrompida = true;
                    break;
                }
                // The file was checked a moment ago; a line that changed since
                // stops the run like any other failure.
                const QStringList motivos = LeLinhaAlinhadaVorn(linha, valores);
                if (!motivos.isEmpty())
                    throw Rotinasgerais::Erro(QStringLiteral("o arquivo mudou durante a importação: ") + motivos.join(QStringLiteral("; ")));
                if (Substitui) apaga.Execute(Chave(valores));
                linhaBanco.clear();
                linhaBanco.push_back(fb::Value(int64_t(Rotinasfirebird::ProximoCodigo(chave, kTabela))));
                linhaBanco.insert(linhaBanco.end(), valores.begin(), valores.end());
                insere.Execute(linhaBanco);
                Avisa(QStringLiteral("gravando ") + QString::number(n));
            }
            if (Resumo.interrompida) {
                tr.Rollback();
            } else {
                tr.Commit();
                Resumo.importadas = n;
            }
        } catch (...) {
            if (tr.InTransaction()) tr.Rollback();
            // Cancelled while a line waited: as between lines, nothing kept.
            if (!espera.Cancelada()) throw;
            Resumo.interrompida = true;
        }
    }
    db.Close();
}

void ImportacaoItensVorn::Executa() {
    // One report import at a time on the database, whichever program runs
    // it: the repeat count then sees what the other committed.
    ReservaImportacao reserva(params_, kTabela);
    reserva.SegundosEspera = SegundosEsperaReserva;
    try {
        if (!reserva.Reserva(QStringLiteral("arquivo ") + QFileInfo(arquivo_).fileName()))
            throw Rotinasgerais::Erro(reserva.Motivo);
        // What an interrupted run left is cleaned up first, said in the wait
        // window, whose "Cancela" stops it.
        if (!reserva.LimpaInterrompida({kTabela}, AvisoNaJanelaAguarde(Resumo.limpeza), ContinuaNaJanelaAguarde()))
            throw Rotinasgerais::Erro(ReservaImportacao::TextoLimpezaCancelada());
        const fb::ConnectParams gravacao = reserva.ParaGravar(params_);
        if (Confere() && (Substitui || !ContaRepetidas(gravacao))) Grava(gravacao);
    } catch (const std::exception& e) {
        Resumo.importadas = 0;
        Resumo.falha = QString::fromUtf8(e.what());
    }
}

}  // namespace vorn
