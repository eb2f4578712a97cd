#ifndef MVBTYPES_H
#define MVBTYPES_H

#include <cstddef>
#include <cstdint>

// The driver's own names for fixed-width types.
typedef uint8_t UNSIGNED8;
typedef uint16_t UNSIGNED16;
typedef uint32_t UNSIGNED32;
typedef int8_t INTEGER8;
typedef int32_t INTEGER32;
typedef bool BOOLEAN1;

// Command and answer codes of the serial interface unit.
enum SIU_COMMAND_TYPE {
    SIU_NO_OPERATION_CMD = 0x80,
    SIU_READ_CMD = 0xA0,
    SIU_WRITE_CMD = 0xC0,
    SIU_READ_PORT_CMD = 0xE0,
    SIU_ACK = 0x06,
    SIU_NAK = 0x15
};

// Traffic-memory map in the 64 KB memory mode (byte addresses).
enum MVB_MEM_MODE_64KB {
    TM_LA_PIT = 0x0000,
    TM_DA_PIT = 0x2000,
    TM_LA_DATA_AREA = 0x4000,
    TM_LA_FORCE_TABLE = 0x8000,
    TM_LA_PCS = 0xC000,
    TM_DA_DATA_AREA = 0xE000,
    TM_DA_PCS = 0xF000,
    TM_RESERVED_AREA = 0xF800,
    TM_LLR_AREA = 0xF800,
    TM_DATA_REC_AREA = 0xF900,
    TM_SER_AREA = 0xFC00,
    TM_PHY_PORT_DA = 0xFC00,
    TM_PHY_PORT_PCS = 0xFE00,
    TM_EXT_REG = 0xFF00,
    TM_INT_REG = 0xFF80,
    TM_END = 0xFFFF,
    SER_AREA_MAXSIZE = 0x03FF,
    PIT_MAXSIZE = 0x1FFE,
    LA_PCS_MAXSIZE = 0xDFFE,
    DA_PCS_MAXSIZE = 0x00FF,
    DATA_AREA_MAXSIZE = 0x4000
};

// Controller registers in the 64 KB memory mode.
enum TM_INTERNAL_REG_TYPE {
    TM_SCR = 0xFF80,
    TM_MCR = 0xFF84,
    TM_DR = 0xFF88,
    TM_STSR = 0xFF8C,
    TM_DAOR = 0xFFD8,
    TM_DAOK = 0xFFDC
};

// The two registers at their addresses after reset, before the switch to 64 KB.
enum TM_INTERNAL_REG_ON_RESET_TYPE {
    TM_SCR_OR = 0x3F80,
    TM_MCR_OR = 0x3F84
};

// Sink-time supervision intervals (bits 12-15 of TM_STSR).
enum TM_STSR_INTERVAL {
    TM_STSR_INTERVAL_OFF = 0,
    TM_STSR_INTERVAL_1MS = 1,
    TM_STSR_INTERVAL_2MS = 2,
    TM_STSR_INTERVAL_4MS = 3,
    TM_STSR_INTERVAL_8MS = 4,
    TM_STSR_INTERVAL_16MS = 5,
    TM_STSR_INTERVAL_32MS = 6,
    TM_STSR_INTERVAL_64MS = 7,
    TM_STSR_INTERVAL_128MS = 8,
    TM_STSR_INTERVAL_256MS = 9,
    TM_STSR_INTERVAL_MAX = 10
};

enum PORT_DIR_TYPE {
    LP_SINK = 0,
    LP_SOURCE = 1,
    LP_PASSIVE = 2
};

// One logical port of a bulk configuration.
struct DS_NAME {
    UNSIGNED16 logicalAddr;
    PORT_DIR_TYPE direction;
    UNSIGNED16 functionCode;
};

// Port control and status entry of a logical port.
struct mvb_pcs_type {
    UNSIGNED16 pcs_word0;
    UNSIGNED16 pcs_word1;
    UNSIGNED16 tack;
    UNSIGNED16 crc;
};

#endif // MVBTYPES_H
