#pragma once
// The yardsticks' side of a benchmark: a statement prepared once through the
// engine's client API alone, each value written by hand straight into its
// input message in the column's own type, as the engine describes the
// parameters. Nothing of the product's database layer runs here; the
// connection and transaction are the engine's own handles.

#include <firebird/Interface.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class ComandoCru {
public:
    ComandoCru(Firebird::IAttachment* att, Firebird::ITransaction* tra, const std::string& sql) : tra_(tra) {
        Estado st;
        stmt_ = att->prepare(&st, tra, unsigned(sql.size()), sql.c_str(), 3, 0);
        entrada_ = stmt_->getInputMetadata(&st);
        saida_ = stmt_->getOutputMetadata(&st);
        if (entrada_->getCount(&st) == 0) {
            entrada_->release();
            entrada_ = nullptr;
        } else {
            buf_.assign(entrada_->getMessageLength(&st), 0);
            for (unsigned i = 0; i < entrada_->getCount(&st); ++i)
                cols_.push_back({entrada_->getType(&st, i) & ~1u, entrada_->getLength(&st, i), entrada_->getScale(&st, i),
                                 entrada_->getOffset(&st, i), entrada_->getNullOffset(&st, i)});
        }
        if (saida_->getCount(&st) == 0) {
            saida_->release();
            saida_ = nullptr;
        } else {
            saidaBuf_.assign(saida_->getMessageLength(&st), 0);
            saidaTipo_ = saida_->getType(&st, 0) & ~1u;
            saidaOffset_ = saida_->getOffset(&st, 0);
            for (unsigned i = 0; i < saida_->getCount(&st); ++i)
                saidaCols_.push_back({saida_->getType(&st, i) & ~1u, saida_->getLength(&st, i), saida_->getScale(&st, i),
                                      saida_->getOffset(&st, i), saida_->getNullOffset(&st, i)});
        }
    }
    ~ComandoCru() {
        Estado st;
        Fecha();
        if (entrada_) entrada_->release();
        if (saida_) saida_->release();
        try {
            stmt_->free(&st);
        } catch (const Firebird::FbException&) {
        }
    }
    ComandoCru(const ComandoCru&) = delete;
    ComandoCru& operator=(const ComandoCru&) = delete;

    unsigned Parametros() const { return unsigned(cols_.size()); }
    // The scale of an exact parameter (-2 for NUMERIC(16,2)).
    int Escala(unsigned i) const { return cols_.at(i).escala; }
    // True for a CHAR or VARCHAR parameter.
    bool EhTexto(unsigned i) const { return cols_.at(i).tipo == SQL_VARYING || cols_.at(i).tipo == SQL_TEXT; }
    // True for a DATE parameter.
    bool EhData(unsigned i) const { return cols_.at(i).tipo == SQL_TYPE_DATE; }
    // True for a DOUBLE PRECISION or FLOAT parameter.
    bool Flutuante(unsigned i) const { return cols_.at(i).tipo == SQL_DOUBLE || cols_.at(i).tipo == SQL_FLOAT; }

    void Nulo(unsigned i) { MarcaNulo(i, true); }

    // An integer of any exact column, already in the column's scale (an
    // amount of NUMERIC(16,2) goes in cents).
    void Inteiro(unsigned i, int64_t v) {
        const Coluna& c = MarcaNulo(i, false);
        unsigned char* p = buf_.data() + c.offset;
        switch (c.tipo) {
            case SQL_SHORT: Copia(p, int16_t(v)); break;
            case SQL_LONG: Copia(p, int32_t(v)); break;
            case SQL_INT64: Copia(p, v); break;
            case SQL_DOUBLE: Copia(p, double(v)); break;
            case SQL_FLOAT: Copia(p, float(v)); break;
            default: throw std::runtime_error("parâmetro " + std::to_string(i) + " não é numérico");
        }
    }

    void Duplo(unsigned i, double v) {
        const Coluna& c = MarcaNulo(i, false);
        if (c.tipo == SQL_DOUBLE) Copia(buf_.data() + c.offset, v);
        else if (c.tipo == SQL_FLOAT) Copia(buf_.data() + c.offset, float(v));
        else throw std::runtime_error("parâmetro " + std::to_string(i) + " não é DOUBLE nem FLOAT");
    }

    // The bytes of a text in the connection's code page.
    void Texto(unsigned i, std::string_view b) {
        const Coluna& c = MarcaNulo(i, false);
        if (b.size() > c.largura) throw std::runtime_error("texto maior que o parâmetro " + std::to_string(i));
        unsigned char* p = buf_.data() + c.offset;
        if (c.tipo == SQL_VARYING) {
            Copia(p, uint16_t(b.size()));
            std::memcpy(p + 2, b.data(), b.size());
        } else if (c.tipo == SQL_TEXT) {
            std::memset(p, ' ', c.largura);
            std::memcpy(p, b.data(), b.size());
        } else {
            throw std::runtime_error("parâmetro " + std::to_string(i) + " não é texto");
        }
    }

    // A BLOB parameter: the bytes written into a new blob of the statement's
    // transaction on att, and its id bound.
    void Blob(unsigned i, Firebird::IAttachment* att, std::string_view b) {
        const Coluna& c = MarcaNulo(i, false);
        if (c.tipo != SQL_BLOB) throw std::runtime_error("parâmetro " + std::to_string(i) + " não é BLOB");
        Estado st;
        ISC_QUAD id{};
        Firebird::IBlob* blob = att->createBlob(&st, tra_, &id, 0, nullptr);
        try {
            constexpr std::size_t kSegmento = 32768;
            for (std::size_t p = 0; p < b.size(); p += kSegmento)
                blob->putSegment(&st, unsigned(std::min(kSegmento, b.size() - p)), b.data() + p);
            blob->close(&st);
        } catch (...) {
            blob->release();
            throw;
        }
        Copia(buf_.data() + c.offset, id);
    }

    // A date: days since 17 November 1858, as the engine keeps it.
    void Data(unsigned i, int ano, int mes, int dia) {
        const Coluna& c = MarcaNulo(i, false);
        if (c.tipo != SQL_TYPE_DATE) throw std::runtime_error("parâmetro " + std::to_string(i) + " não é DATE");
        Copia(buf_.data() + c.offset, int32_t(DiasDesde1858(ano, mes, dia)));
    }

    void Executa() {
        Estado st;
        stmt_->execute(&st, tra_, entrada_, entrada_ ? buf_.data() : nullptr, saida_, saida_ ? saidaBuf_.data() : nullptr);
    }

    // Runs a statement whose first output is an integer (a key procedure)
    // and gives that integer.
    int64_t ExecutaInteiro() {
        if (!saida_) throw std::runtime_error("o comando não devolve valor");
        Executa();
        const unsigned char* p = saidaBuf_.data() + saidaOffset_;
        switch (saidaTipo_) {
            case SQL_SHORT: return Le<int16_t>(p);
            case SQL_LONG: return Le<int32_t>(p);
            case SQL_INT64: return Le<int64_t>(p);
            default: throw std::runtime_error("a saída não é inteira");
        }
    }

    // Runs a SELECT and tells whether it gives a row.
    bool AchaLinha() {
        if (!saida_) throw std::runtime_error("o comando não devolve linhas");
        Estado st;
        Firebird::IResultSet* rs =
            stmt_->openCursor(&st, tra_, entrada_, entrada_ ? buf_.data() : nullptr, saida_, 0);
        const bool achou = rs->fetchNext(&st, saidaBuf_.data()) == Firebird::IStatus::RESULT_OK;
        rs->close(&st);
        return achou;
    }

    // Runs a SELECT and fetches every row; gives how many.
    int64_t ContaLinhas() {
        if (!saida_) throw std::runtime_error("o comando não devolve linhas");
        Estado st;
        Firebird::IResultSet* rs =
            stmt_->openCursor(&st, tra_, entrada_, entrada_ ? buf_.data() : nullptr, saida_, 0);
        int64_t n = 0;
        while (rs->fetchNext(&st, saidaBuf_.data()) == Firebird::IStatus::RESULT_OK) ++n;
        rs->close(&st);
        return n;
    }

    // A SELECT's rows one by one: Abre, then Proxima while it gives true;
    // each column of the row read through the Coluna* calls.
    void Abre() {
        if (!saida_) throw std::runtime_error("o comando não devolve linhas");
        Fecha();
        Estado st;
        cursor_ = stmt_->openCursor(&st, tra_, entrada_, entrada_ ? buf_.data() : nullptr, saida_, 0);
    }
    bool Proxima() {
        if (!cursor_) return false;
        Estado st;
        if (cursor_->fetchNext(&st, saidaBuf_.data()) == Firebird::IStatus::RESULT_OK) return true;
        Fecha();
        return false;
    }
    void Fecha() {
        if (!cursor_) return;
        Estado st;
        try {
            cursor_->close(&st);
        } catch (const Firebird::FbException&) {
            cursor_->release();
        }
        cursor_ = nullptr;
    }

    unsigned Colunas() const { return unsigned(saidaCols_.size()); }
    bool ColunaNula(unsigned i) const { return Le<int16_t>(saidaBuf_.data() + saidaCols_.at(i).nulo) != 0; }
    bool ColunaTexto(unsigned i) const { return saidaCols_.at(i).tipo == SQL_VARYING || saidaCols_.at(i).tipo == SQL_TEXT; }
    bool ColunaFlutuante(unsigned i) const {
        return saidaCols_.at(i).tipo == SQL_DOUBLE || saidaCols_.at(i).tipo == SQL_FLOAT;
    }
    bool ColunaData(unsigned i) const { return saidaCols_.at(i).tipo == SQL_TYPE_DATE; }
    int ColunaEscala(unsigned i) const { return saidaCols_.at(i).escala; }
    // The bytes of a text column (a CHAR with its trailing blanks).
    std::string_view ColunaBytes(unsigned i) const {
        const Coluna& c = saidaCols_.at(i);
        const unsigned char* p = saidaBuf_.data() + c.offset;
        if (c.tipo == SQL_VARYING) return {reinterpret_cast<const char*>(p + 2), Le<uint16_t>(p)};
        if (c.tipo == SQL_TEXT) return {reinterpret_cast<const char*>(p), c.largura};
        throw std::runtime_error("coluna " + std::to_string(i) + " não é texto");
    }
    // An exact column as stored, in its own scale.
    int64_t ColunaInteiro(unsigned i) const {
        const Coluna& c = saidaCols_.at(i);
        const unsigned char* p = saidaBuf_.data() + c.offset;
        switch (c.tipo) {
            case SQL_SHORT: return Le<int16_t>(p);
            case SQL_LONG: return Le<int32_t>(p);
            case SQL_INT64: return Le<int64_t>(p);
            default: throw std::runtime_error("coluna " + std::to_string(i) + " não é exata");
        }
    }
    double ColunaDuplo(unsigned i) const {
        const Coluna& c = saidaCols_.at(i);
        const unsigned char* p = saidaBuf_.data() + c.offset;
        if (c.tipo == SQL_DOUBLE) return Le<double>(p);
        if (c.tipo == SQL_FLOAT) return Le<float>(p);
        double v = double(ColunaInteiro(i));
        for (int e = c.escala; e < 0; ++e) v /= 10;
        return v;
    }
    // A DATE column: days since 17 November 1858.
    int32_t ColunaDias(unsigned i) const {
        if (!ColunaData(i)) throw std::runtime_error("coluna " + std::to_string(i) + " não é DATE");
        return Le<int32_t>(saidaBuf_.data() + saidaCols_.at(i).offset);
    }

    // A date parameter from its days since 17 November 1858.
    void Dias(unsigned i, int32_t dias) {
        const Coluna& c = MarcaNulo(i, false);
        if (c.tipo != SQL_TYPE_DATE) throw std::runtime_error("parâmetro " + std::to_string(i) + " não é DATE");
        Copia(buf_.data() + c.offset, dias);
    }

    static int64_t DiasDesde1858(int ano, int mes, int dia) {
        // Days from the civil date to 1970-01-01, then to 1858-11-17.
        const int a = ano - (mes <= 2);
        const int era = (a >= 0 ? a : a - 399) / 400;
        const unsigned yoe = unsigned(a - era * 400);
        const unsigned doy = unsigned((153 * (mes + (mes > 2 ? -3 : 9)) + 2) / 5 + dia - 1);
        const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        const int64_t dias1970 = int64_t(era) * 146097 + int64_t(doe) - 719468;
        return dias1970 + 40587;
    }

    struct Estado {
        Firebird::ThrowStatusWrapper w{Firebird::fb_get_master_interface()->getStatus()};
        ~Estado() { w.dispose(); }
        Firebird::ThrowStatusWrapper* operator&() { return &w; }
    };

private:
    struct Coluna {
        unsigned tipo, largura;
        int escala;
        unsigned offset, nulo;
    };
    const Coluna& MarcaNulo(unsigned i, bool nulo) {
        if (i >= cols_.size()) throw std::runtime_error("parâmetro " + std::to_string(i) + " fora do comando");
        const Coluna& c = cols_[i];
        Copia(buf_.data() + c.nulo, int16_t(nulo ? -1 : 0));
        return c;
    }
    template <class T>
    static void Copia(unsigned char* p, T v) {
        std::memcpy(p, &v, sizeof v);
    }
    template <class T>
    static T Le(const unsigned char* p) {
        T v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    Firebird::ITransaction* tra_;
    Firebird::IStatement* stmt_ = nullptr;
    Firebird::IMessageMetadata* entrada_ = nullptr;
    Firebird::IMessageMetadata* saida_ = nullptr;
    Firebird::IResultSet* cursor_ = nullptr;
    std::vector<unsigned char> buf_, saidaBuf_;
    std::vector<Coluna> cols_, saidaCols_;
    unsigned saidaTipo_ = 0, saidaOffset_ = 0;
};

// A column of a fetched row made ready for a parameter of another statement,
// converted as the engine would assign it: texts as they are, a number into
// the parameter's type and scale, a date as its days. Kept, it can be bound
// after the cursor moved on.
class ValorCru {
public:
    ValorCru() = default;
    ValorCru(const ComandoCru& origem, unsigned coluna, const ComandoCru& destino, unsigned parametro) {
        if (origem.ColunaNula(coluna)) return;
        if (origem.ColunaData(coluna)) {
            tipo_ = Dias;
            inteiro_ = origem.ColunaDias(coluna);
        } else if (destino.EhData(parametro)) {
            // A date kept as text: yyyy-mm-dd or dd/mm/yyyy.
            const std::string t(origem.ColunaBytes(coluna));
            int a = 0, m = 0, d = 0;
            if (std::sscanf(t.c_str(), "%d-%d-%d", &a, &m, &d) != 3 && std::sscanf(t.c_str(), "%d/%d/%d", &d, &m, &a) != 3)
                throw std::runtime_error("data inválida: " + t);
            tipo_ = Dias;
            inteiro_ = ComandoCru::DiasDesde1858(a, m, d);
        } else if (destino.EhTexto(parametro)) {
            tipo_ = Texto;
            if (origem.ColunaTexto(coluna)) {
                texto_ = origem.ColunaBytes(coluna);
                while (!texto_.empty() && texto_.back() == ' ') texto_.pop_back();
            } else {
                texto_ = Digitos(origem, coluna);
            }
        } else if (destino.Flutuante(parametro)) {
            tipo_ = Duplo;
            duplo_ = origem.ColunaTexto(coluna) ? std::stod(std::string(origem.ColunaBytes(coluna)))
                                                : origem.ColunaDuplo(coluna);
        } else {
            tipo_ = Exato;
            const int escala = destino.Escala(parametro);
            if (origem.ColunaTexto(coluna) || origem.ColunaFlutuante(coluna)) {
                double v = origem.ColunaTexto(coluna) ? std::stod(std::string(origem.ColunaBytes(coluna)))
                                                      : origem.ColunaDuplo(coluna);
                for (int e = escala; e < 0; ++e) v *= 10;
                inteiro_ = std::llround(v);
            } else {
                inteiro_ = origem.ColunaInteiro(coluna);
                for (int e = origem.ColunaEscala(coluna); e < escala; ++e) inteiro_ /= 10;
                for (int e = escala; e < origem.ColunaEscala(coluna); ++e) inteiro_ *= 10;
            }
        }
    }
    void Liga(ComandoCru& c, unsigned i) const {
        switch (tipo_) {
            case Nulo: c.Nulo(i); break;
            case Exato: c.Inteiro(i, inteiro_); break;
            case Duplo: c.Duplo(i, duplo_); break;
            case Texto: c.Texto(i, texto_); break;
            case Dias: c.Dias(i, int32_t(inteiro_)); break;
        }
    }
    const std::string& TextoDe() const { return texto_; }

private:
    // An exact or floating column written in digits, its scale kept.
    static std::string Digitos(const ComandoCru& c, unsigned i) {
        if (c.ColunaFlutuante(i)) {
            char b[32];
            std::snprintf(b, sizeof b, "%.15g", c.ColunaDuplo(i));
            return b;
        }
        const int64_t v = c.ColunaInteiro(i);
        std::string d = std::to_string(v < 0 ? -v : v);
        const int casas = -c.ColunaEscala(i);
        if (casas > 0) {
            if (int(d.size()) <= casas) d.insert(0, std::size_t(casas + 1 - int(d.size())), '0');
            d.insert(d.size() - std::size_t(casas), 1, '.');
        }
        return v < 0 ? "-" + d : d;
    }
    enum Tipo { Nulo, Exato, Duplo, Texto, Dias } tipo_ = Nulo;
    int64_t inteiro_ = 0;
    double duplo_ = 0;
    std::string texto_;
};

// A connection and one transaction of the engine's own, for a yardstick
// that must not run through the product's connection layer.
class ConexaoCrua {
public:
    ConexaoCrua(const std::string& banco, const std::string& usuario, const std::string& senha) {
        ComandoCru::Estado st;
        Firebird::IMaster* m = Firebird::fb_get_master_interface();
        Firebird::IXpbBuilder* dpb = m->getUtilInterface()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, usuario.c_str());
        dpb->insertString(&st, isc_dpb_password, senha.c_str());
        dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
        // A path of this machine goes to the embedded engine, as the product's
        // connections do; "host:path" to a server.
        dpb->insertString(&st, isc_dpb_config, banco.rfind('/', 0) == 0 ? "Providers=Engine12" : "Providers=Remote");
        Firebird::IProvider* prov = m->getDispatcher();
        att_ = prov->attachDatabase(&st, banco.c_str(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        dpb->dispose();
        prov->release();
        tra_ = att_->startTransaction(&st, 0, nullptr);
    }
    ~ConexaoCrua() {
        ComandoCru::Estado st;
        try {
            if (tra_) tra_->rollback(&st);
            if (att_) att_->detach(&st);
        } catch (const Firebird::FbException&) {
        }
    }
    ConexaoCrua(const ConexaoCrua&) = delete;
    ConexaoCrua& operator=(const ConexaoCrua&) = delete;

    Firebird::IAttachment* att() const { return att_; }
    Firebird::ITransaction* tra() const { return tra_; }

    void Confirma() {
        ComandoCru::Estado st;
        tra_->commit(&st);
        tra_ = nullptr;
    }

private:
    Firebird::IAttachment* att_ = nullptr;
    Firebird::ITransaction* tra_ = nullptr;
};

}  // namespace bench
